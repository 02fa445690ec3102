#include "platform/error_box.h"

#include <QMessageBox>

ProgramError::ProgramError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QString ProgramError::message() const {
    return QString::fromUtf8(what());
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Lecternlamp"), errorBoxText(message));
}

LecternApplication::LecternApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool LecternApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
    return false;
}
