#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Lecternlamp"), errorBoxText(message));
}

bool showErrorBoxIfAny(const ErrorMessage& error) {
    if (!error)
        return false;
    showErrorBox(*error);
    return true;
}
