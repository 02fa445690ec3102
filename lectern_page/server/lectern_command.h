#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A command a control page sent: the function key it stands for and the id the page gave this tap
// (the same id again when the page resends it after reconnecting).
struct LecternCommand {
    QString id;
    int key = 0; // Qt::Key_F1 to Qt::Key_F4

    friend bool operator==(const LecternCommand&, const LecternCommand&) = default;
};

// Reads `{"id":ID,"command":NAME}` and nothing else: ID 8 to 64 characters of A-Z a-z 0-9 _ -,
// NAME one of start-stop, reset, countdown, next-range. Anything else is no command.
std::optional<LecternCommand> parseLecternCommand(const QByteArray& message);
