#pragma once

#include <QByteArrayView>

#include <optional>

// The commands a button sends by HTTP (a Stream Deck through Companion, any HTTP button): each a
// name in "/{control key}/command/NAME" and the program's key it stands for, as a Qt key
// combination (Qt::Key_F1, or Ctrl with Up); or the message to the speaker, shown from the
// request's body or cleared.
struct LecternHttpCommand {
    enum class Kind { Key, Message, ClearMessage };
    QByteArrayView name;
    int key = 0;
    Kind kind = Kind::Key;
};

// The command of a name, or none. Names are those of the control page's socket where they are the
// same command (start-stop, reset, countdown, next-range, clear-message), and next-speaker,
// clock-forward, clock-back and message.
std::optional<LecternHttpCommand> lecternHttpCommand(QByteArrayView name);
