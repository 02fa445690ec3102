#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A message from the timer to the speaker, shown large over the signal wherever the signal is
// shown (the speaker view, the lectern view page, the overlay) until the timer clears it: one of a
// few ready ones, in the program's language, or a short text of the timer's own. A text is text
// only, never markup; these rules hold wherever it comes from (the program's own dialog, a phone,
// a button by HTTP).
enum class ReadyMessage { WrapUp, Time, Louder, SlowDown };

inline constexpr ReadyMessage readyMessages[] = {ReadyMessage::WrapUp, ReadyMessage::Time,
                                                 ReadyMessage::Louder, ReadyMessage::SlowDown};

// The most characters (Unicode code points) a message may have, after its outer spaces are trimmed.
inline constexpr int speakerMessageMaxCharacters = 80;

// Why a text cannot be shown.
enum class MessageFault { Empty, TooLong, ControlCharacter, UnknownReady };

// The ready message's words in the program's language.
QString readyMessageText(ReadyMessage message);
// The name a ready message goes by in the lectern page's protocol: "wrap-up", "time", "louder",
// "slow-down".
QString readyMessageName(ReadyMessage message);
std::optional<ReadyMessage> readyMessageNamed(QStringView name);

// The text as it would be shown (its outer white space trimmed), or why it cannot be: empty, more
// than speakerMessageMaxCharacters, or holding a control character (a line break, a tab, a
// separator of lines or paragraphs, half of a surrogate pair).
struct CheckedMessage {
    QString text;
    std::optional<MessageFault> fault;
};
CheckedMessage checkSpeakerMessage(const QString& text);

// The fault's name in the lectern page's protocol ("empty", "too long", "control character",
// "unknown message") and, for the user, the reason in the program's language.
QString messageFaultName(MessageFault fault);
QString messageFaultReason(MessageFault fault);
