#include "lectern_page/server/lectern_page_texts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>

namespace {
QString translated(const char* source, const char* comment = nullptr) {
    return QCoreApplication::translate("LecternPageWeb", source, comment);
}

// The words of the pages by the names lectern.js gives them.
QJsonObject pageTexts() {
    return {
        {QStringLiteral("connecting"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Connecting…"))},
        //: The page on a phone has lost its link to the timer.
        {QStringLiteral("lost"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "No connection"))},
        //: Added under "No connection" when it lasts: the computer running the timer may have moved to
        //: another network, and its window then shows a new code for the phone to scan.
        {QStringLiteral("changedNetwork"),
         translated(
             QT_TRANSLATE_NOOP("LecternPageWeb", "If the laptop changed networks, scan the new code"))},
        {QStringLiteral("expired"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "This address has expired: scan the new code"))},
        //: Said by the page to a screen reader while no lamp is lit.
        {QStringLiteral("noSignal"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "No signal"))},
        {QStringLiteral("rate"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Too many taps: wait a moment"))},
        {QStringLiteral("refused"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "This address can only show the timer"))},
        //: The view page's button that writes the lit lamp's colour under the clock.
        {QStringLiteral("namesOn"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Colour names"))},
        //: The view page's button that makes the phone vibrate at each new signal.
        {QStringLiteral("vibrate"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Vibrate"))},
        {QStringLiteral("green"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Green"))},
        {QStringLiteral("yellow"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Yellow"))},
        {QStringLiteral("red"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Red"))},
        //: The control page's buttons: F1, F2, F3 and F4 on the main window.
        {QStringLiteral("start"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Start"))},
        {QStringLiteral("stop"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Stop"))},
        {QStringLiteral("reset"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Reset"))},
        {QStringLiteral("countdown"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Count-down"))},
        {QStringLiteral("nextRange"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Next range"))},
        //: The control page's range: %1 and %2 are its minimum and maximum in minutes.
        {QStringLiteral("range"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "%1–%2 min"))},
        {QStringLiteral("controlTitle"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Lecternlamp control"))},
        {QStringLiteral("overlayTitle"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Lecternlamp overlay"))},
        //: The control page's part that sends a message shown large to the speaker.
        {QStringLiteral("messageHeading"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Message to the speaker"))},
        //: The control page's button that shows the text typed beside it to the speaker.
        {QStringLiteral("showMessage"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Show"))},
        {QStringLiteral("clearMessage"), translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Clear message"))},
        {QStringLiteral("invalid"),
         translated(QT_TRANSLATE_NOOP("LecternPageWeb", "The message was not shown"))},
        // The ready messages in the program's own words for them (TimerUnit_2_1/speaker_message.cpp).
        {QStringLiteral("readyWrapUp"), QCoreApplication::translate("SpeakerMessage", "Wrap up")},
        {QStringLiteral("readyTime"), QCoreApplication::translate("SpeakerMessage", "Time")},
        {QStringLiteral("readyLouder"), QCoreApplication::translate("SpeakerMessage", "Louder")},
        {QStringLiteral("readySlowDown"), QCoreApplication::translate("SpeakerMessage", "Slow down")},
    };
}
} // namespace

namespace {
// The <html> element of a page in the program's language: its code and its direction.
QByteArray htmlElement() {
    //: The code of this translation's language as web pages name it: de, ja, pt-BR, zh-Hans…
    const QString language = translated(QT_TRANSLATE_NOOP("LecternPageWeb", "en"));
    const bool rightToLeft = QCoreApplication::translate(
                                 "QGuiApplication", "QT_LAYOUT_DIRECTION",
                                 "Translate this string to the string 'LTR' in left-to-right languages or to "
                                 "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                 "widget layout.") == u"RTL";
    // Only a code of letters, digits and hyphens goes into the attribute.
    QByteArray code = language.toLatin1();
    for (char& c : code)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-'))
            c = '-';
    return "<html lang=\"" + code + "\" dir=\"" + (rightToLeft ? "rtl" : "ltr") + "\">";
}
} // namespace

QByteArray withPageTexts(const QByteArray& html) {
    QByteArray page = html;
    page.replace(QByteArrayLiteral("<html lang=\"en\">"), htmlElement());
    QByteArray texts = QJsonDocument(pageTexts()).toJson(QJsonDocument::Compact);
    texts.replace('<', "\\u003c");
    const qsizetype head = page.indexOf("</head>");
    if (head >= 0)
        page.insert(head, "<script type=\"application/json\" id=\"texts\">" + texts + "</script>\n");
    return page;
}

QByteArray lecternBusyPage() {
    const QString sentence =
        translated(QT_TRANSLATE_NOOP("LecternPageWeb", "Too many devices are connected to this timer"));
    return "<!DOCTYPE html>\n" + htmlElement() +
           "\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           sentence.toHtmlEscaped().toUtf8() + "</title>\n</head>\n<body>\n<p>" +
           sentence.toHtmlEscaped().toUtf8() + "</p>\n</body>\n</html>\n";
}
