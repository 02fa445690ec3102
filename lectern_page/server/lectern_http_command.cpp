/*
 * Looks a command's name up in a fixed table, matching it exactly and with case, and returns a
 * copy of the entry found.
 */
#include "lectern_page/server/lectern_http_command.h"

#include <QKeyCombination>

#include <array>

namespace {
using Kind = LecternHttpCommand::Kind;
// Kind must be looked at before key, which is 0 for the two message entries. toCombined() packs
// Ctrl and the arrow into one int.
const std::array<LecternHttpCommand, 9> commands{{
    {"start-stop", Qt::Key_F1},
    {"reset", Qt::Key_F2},
    {"countdown", Qt::Key_F3},
    {"next-range", Qt::Key_F4},
    {"next-speaker", Qt::Key_F8},
    {"clock-forward", QKeyCombination(Qt::ControlModifier, Qt::Key_Up).toCombined()},
    {"clock-back", QKeyCombination(Qt::ControlModifier, Qt::Key_Down).toCombined()},
    {"message", 0, Kind::Message},
    {"clear-message", 0, Kind::ClearMessage},
}};
} // namespace

std::optional<LecternHttpCommand> lecternHttpCommand(QByteArrayView name) {
    for (const LecternHttpCommand& command : commands)
        if (name == command.name)
            return command;
    return std::nullopt;
}
