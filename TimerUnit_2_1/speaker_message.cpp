/*
 * Turns ready messages and message faults into two kinds of strings: fixed protocol names, which
 * stay the same in every language, and translated words for people. A name from outside comes back
 * to a message through readyMessageNamed, and free text goes through checkSpeakerMessage, whose
 * fault can then be named or explained. The functions share no state.
 */
#include "TimerUnit_2_1/speaker_message.h"

#include <QCoreApplication>

QString readyMessageText(ReadyMessage message) {
    switch (message) {
    case ReadyMessage::WrapUp:
        //: A ready message shown large to the speaker: time to come to the end.
        return QCoreApplication::translate("SpeakerMessage", "Wrap up");
    case ReadyMessage::Time:
        //: A ready message shown large to the speaker: the time is up.
        return QCoreApplication::translate("SpeakerMessage", "Time");
    case ReadyMessage::Louder:
        //: A ready message shown large to the speaker: the room cannot hear well.
        return QCoreApplication::translate("SpeakerMessage", "Louder");
    case ReadyMessage::SlowDown:
        //: A ready message shown large to the speaker: speak more slowly.
        return QCoreApplication::translate("SpeakerMessage", "Slow down");
    }
    // Reached only by a value outside the enumerators; the caller then gets a null string.
    return {};
}

QString readyMessageName(ReadyMessage message) {
    switch (message) {
    case ReadyMessage::WrapUp:
        return QStringLiteral("wrap-up");
    case ReadyMessage::Time:
        return QStringLiteral("time");
    case ReadyMessage::Louder:
        return QStringLiteral("louder");
    case ReadyMessage::SlowDown:
        return QStringLiteral("slow-down");
    }
    return {};
}

std::optional<ReadyMessage> readyMessageNamed(QStringView name) {
    // Names are compared with what readyMessageName gives, so both directions agree. The match is
    // exact: "time" is found, "Time" is not.
    for (ReadyMessage message : readyMessages)
        if (name == readyMessageName(message))
            return message;
    return std::nullopt;
}

CheckedMessage checkSpeakerMessage(const QString& text) {
    // Trimming comes before the checks, so a line break at the end is dropped and is no fault,
    // while one between words is. The trimmed text is returned even beside a fault.
    CheckedMessage checked{text.trimmed(), std::nullopt};
    if (checked.text.isEmpty()) {
        checked.fault = MessageFault::Empty;
        return checked;
    }
    int characters = 0;
    const QString& shown = checked.text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        // A whole pair counts as one character, so 80 emoji of two units each still pass. A lone
        // half, also at the very end, falls to the next branch.
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() || c.category() == QChar::Other_Control ||
                   c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
            checked.fault = MessageFault::ControlCharacter;
            return checked;
        }
        ++characters;
    }
    // Tested after the loop, so a long text that also holds a control character reports
    // ControlCharacter. Exactly 80 characters pass.
    if (characters > speakerMessageMaxCharacters)
        checked.fault = MessageFault::TooLong;
    return checked;
}

QString messageFaultName(MessageFault fault) {
    switch (fault) {
    case MessageFault::Empty:
        return QStringLiteral("empty");
    case MessageFault::TooLong:
        return QStringLiteral("too long");
    case MessageFault::ControlCharacter:
        return QStringLiteral("control character");
    // Leaves the switch for the return below, which also covers a value outside the enumerators.
    case MessageFault::UnknownReady:
        break;
    }
    return QStringLiteral("unknown message");
}

QString messageFaultReason(MessageFault fault) {
    switch (fault) {
    case MessageFault::Empty:
        return QCoreApplication::translate("SpeakerMessage", "The message is empty: type a few words");
    case MessageFault::TooLong:
        //: %1 is the most characters a message may have (80).
        return QCoreApplication::translate("SpeakerMessage", "The message is too long: at most %1 characters")
            .arg(speakerMessageMaxCharacters);
    case MessageFault::ControlCharacter:
        return QCoreApplication::translate("SpeakerMessage",
                                           "The message cannot hold a line break, a tab or another control "
                                           "character");
    case MessageFault::UnknownReady:
        break;
    }
    return QCoreApplication::translate("SpeakerMessage", "There is no such ready message");
}
