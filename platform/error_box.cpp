#include "platform/error_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

QString errorBoxText(const QString& message) {
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    // A translated message may end with its own script's end of a sentence: the ideographic full
    // stop, the full-width marks, the Arabic question mark and full stop.
    static const QString sentenceEnds = QStringLiteral("\u3002\uFF01\uFF1F\uFF0E\uFF61\u061F\u06D4");
    if (sentenceEnds.contains(message.back()))
        return message;
    //: The full stop the error box ends a message with where the message has no end mark of its
    //: own: the language's full stop ("。" in Chinese and Japanese).
    return message + QCoreApplication::translate("ErrorBox", ".");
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
