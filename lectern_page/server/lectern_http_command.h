#pragma once

#include <QByteArrayView>

#include <optional>

// The commands a button sends by HTTP (a Stream Deck through Companion, any HTTP button): each a
// name in "/{control key}/command/NAME" and the program's key it stands for, as a Qt key
// combination (Qt::Key_F1, or Ctrl with Up).
struct LecternHttpCommand {
    QByteArrayView name;
    int key = 0;
};

// The command of a name, or none. Names are those of the control page's socket where they are the
// same command (start-stop, reset, countdown, next-range), and next-speaker, clock-forward and
// clock-back.
std::optional<LecternHttpCommand> lecternHttpCommand(QByteArrayView name);
