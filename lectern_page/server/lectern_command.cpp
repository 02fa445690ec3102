/*
 * Turns a control page's message into a function key, or into nothing. The checks go from the
 * outside in: a JSON object, its two string members, the form of the id, then the name in the
 * table. The first that fails ends the parsing, so a caller gets a complete command or none.
 */
#include "lectern_page/server/lectern_command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<QStringView, int>, 4> commands{{
    {u"start-stop", Qt::Key_F1},
    {u"reset", Qt::Key_F2},
    {u"countdown", Qt::Key_F3},
    {u"next-range", Qt::Key_F4},
}};

// Both ends of the length range count: "tap-0001" has 8 characters and passes, "tap-001" has 7 and
// does not.
bool isValidId(const QString& id) {
    if (id.size() < 8 || id.size() > 64)
        return false;
    for (QChar c : id) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                             (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!allowed)
            return false;
    }
    return true;
}
} // namespace

std::optional<LecternCommand> parseLecternCommand(const QByteArray& message) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing member reads as undefined and fails isString(); the size check turns away extra
    // ones.
    if (object.size() != 2 || !object.value(u"id").isString() || !object.value(u"command").isString())
        return std::nullopt;
    const QString id = object.value(u"id").toString();
    if (!isValidId(id))
        return std::nullopt;
    const QString name = object.value(u"command").toString();
    for (const auto& [command, key] : commands)
        if (name == command)
            return LecternCommand{id, key};
    return std::nullopt;
}
