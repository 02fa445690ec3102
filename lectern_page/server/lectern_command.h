#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A command a control page sent, with the id the page gave this tap (the same id again when the
// page resends it after reconnecting): a function key, a message to the speaker (a ready one by its
// name, or a text), or the message's clearing.
struct LecternCommand {
    enum class Kind { Key, Message, ClearMessage };
    QString id;
    Kind kind = Kind::Key;
    int key = 0;   // Qt::Key_F1 to Qt::Key_F4, for Key
    QString ready; // for Message: a ready message's name, or empty with `text`
    QString text;

    friend bool operator==(const LecternCommand&, const LecternCommand&) = default;
};

// A message to the speaker as a request carries it: a ready one's name, or a text.
struct LecternMessageRequest {
    QString ready;
    QString text;

    friend bool operator==(const LecternMessageRequest&, const LecternMessageRequest&) = default;
};

// Reads `{"id":ID,"command":NAME}` with NAME one of start-stop, reset, countdown, next-range,
// clear-message, or `{"id":ID,"command":"message","ready":NAME}` / `{…,"text":TEXT}`, and nothing
// else: ID 8 to 64 characters of A-Z a-z 0-9 _ -, every value a string. Anything else is no
// command. Whether a ready name or a text may be shown is the program's to say.
std::optional<LecternCommand> parseLecternCommand(const QByteArray& message);

// Reads a button's message body, `{"ready":NAME}` or `{"text":TEXT}` (UTF-8 JSON, one member, a
// string); anything else is none.
std::optional<LecternMessageRequest> parseLecternMessageBody(const QByteArray& body);
