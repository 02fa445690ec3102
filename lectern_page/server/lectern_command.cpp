/*
 * Turns bytes from outside into a command or a message request, or into nothing as soon as one
 * part is out of place. parseLecternCommand() takes the id and the name out of the object, then
 * judges what remains; messageOf() reads that remainder, and for parseLecternMessageBody() the
 * whole body.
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

bool isValidId(const QString& id) {
    // Counted in UTF-16 units; the loop below admits ASCII alone, so an accepted id is also 8 to
    // 64 bytes.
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

namespace {
// The message's one member of an object, "ready" or "text", a string; none for anything else.
std::optional<LecternMessageRequest> messageOf(const QJsonObject& object) {
    const bool ready = object.contains(u"ready");
    const bool text = object.contains(u"text");
    // Equal means both members or neither, so {"ready":"time","text":"Hi"} is refused just as {}
    // is.
    if (ready == text)
        return std::nullopt;
    const QJsonValue value = object.value(ready ? u"ready" : u"text");
    if (!value.isString())
        return std::nullopt;
    if (ready)
        return LecternMessageRequest{value.toString(), {}};
    return LecternMessageRequest{{}, value.toString()};
}
} // namespace

std::optional<LecternCommand> parseLecternCommand(const QByteArray& message) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject object = document.object();
    if (!object.value(u"id").isString() || !object.value(u"command").isString())
        return std::nullopt;
    // take() removes the member from this copy, which lets the size checks below see only what the
    // command adds.
    const QString id = object.take(u"id").toString();
    if (!isValidId(id))
        return std::nullopt;
    const QString name = object.take(u"command").toString();
    if (name == u"message") {
        // One member must be left: {"id":…,"command":"message","ready":"time"} leaves "ready"
        // alone, and any extra member makes two and refuses the whole command.
        if (object.size() != 1)
            return std::nullopt;
        const std::optional<LecternMessageRequest> request = messageOf(object);
        if (!request)
            return std::nullopt;
        return LecternCommand{id, LecternCommand::Kind::Message, 0, request->ready, request->text};
    }
    // The other commands carry nothing more, so a stray "text" beside "reset" refuses it.
    if (!object.isEmpty())
        return std::nullopt;
    if (name == u"clear-message")
        return LecternCommand{id, LecternCommand::Kind::ClearMessage, 0, {}, {}};
    for (const auto& [command, key] : commands)
        if (name == command)
            return LecternCommand{id, LecternCommand::Kind::Key, key, {}, {}};
    return std::nullopt;
}

std::optional<LecternMessageRequest> parseLecternMessageBody(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().size() != 1)
        return std::nullopt;
    return messageOf(document.object());
}
