// The lectern page's server with any request path and any message a page may send.
// Input: one byte choosing what runs, then
//   0: a byte for the method and whether a body came, then the path: the route it gets
//   1: a message from a page: whether it is a command, and what command
//   2: pairs of 16-bit numbers (which of 300 ids, milliseconds since the last) sent through one
//      command guard
//   3: a Host header and, after a byte of its length, an Origin: what the host rules let through
//   4: a button's message body: what is read of it, and what the message's rules make of its text
#include "TimerUnit_2_1/speaker_message.h"
#include "fuzz_input.h"
#include "lectern_page/server/lectern_command.h"
#include "lectern_page/server/lectern_command_guard.h"
#include "lectern_page/server/lectern_host_rules.h"
#include "lectern_page/server/lectern_router.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <deque>

using namespace Qt::StringLiterals;

namespace {
const QByteArray viewKey = "vvvvvvvvvvvvvvvvvvvvv1";
const QByteArray controlKey = "ccccccccccccccccccccc2";
const QStringList files{u"control.html"_s, u"lectern.css"_s, u"lectern.js"_s, u"overlay.html"_s,
                        u"view.html"_s};

QByteArray rest(FuzzInput& input) {
    QByteArray bytes;
    while (!input.atEnd())
        bytes.append(char(input.byte()));
    return bytes;
}

void route(FuzzInput& input) {
    static const LecternRouter router({viewKey, controlKey}, files);
    const std::uint8_t flags = input.byte();
    const auto method = LecternMethod(flags % 4);
    const bool hasBody = flags & 4;
    const QByteArray path = rest(input);
    const LecternRoute route = router.route(method, path, hasBody);

    // Plainly: the first segment, compared as bytes.
    const QList<QByteArray> segments = path.split('/');
    const QByteArray first = path.startsWith('/') ? segments.value(1) : QByteArray();
    const LecternRole role = first == controlKey ? LecternRole::Control
                             : first == viewKey  ? LecternRole::View
                                                 : LecternRole::None;
    FUZZ_EXPECT(route.role == role);
    if (role == LecternRole::None) {
        FUZZ_EXPECT(route.answer == LecternRoute::Answer::Forbidden);
        return;
    }
    // A button's command: the control key, POST, and a name of one segment; a body is the web
    // server's to measure.
    if (segments.size() >= 3 && segments[2] == "command") {
        if (role == LecternRole::View)
            FUZZ_EXPECT(route.answer == LecternRoute::Answer::Forbidden);
        if (route.answer == LecternRoute::Answer::Command)
            FUZZ_EXPECT(role == LecternRole::Control && method == LecternMethod::Post &&
                        segments.size() == 4 && segments[3] == route.command);
        return;
    }
    if (hasBody)
        FUZZ_EXPECT(route.answer == LecternRoute::Answer::PayloadTooLarge);
    else if (method == LecternMethod::Other || method == LecternMethod::Post)
        FUZZ_EXPECT(route.answer == LecternRoute::Answer::MethodNotAllowed);
    if (route.answer == LecternRoute::Answer::File) {
        FUZZ_EXPECT(files.contains(route.file));
        FUZZ_EXPECT(segments.size() == 3);
        if (route.file == u"control.html")
            FUZZ_EXPECT(role == LecternRole::Control && segments[2] == "control");
    }
    if (route.answer == LecternRoute::Answer::Socket)
        FUZZ_EXPECT(segments.size() == 3 && segments[2] == "socket");
}

void command(FuzzInput& input) {
    const QByteArray message = rest(input);
    const std::optional<LecternCommand> command = parseLecternCommand(message);
    if (!command)
        return;
    FUZZ_EXPECT(command->id.size() >= 8 && command->id.size() <= 64);
    for (QChar c : command->id)
        FUZZ_EXPECT(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_' || c == u'-'));
    // What was read is what the message says.
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    FUZZ_EXPECT(object.value(u"id").toString() == command->id);
    const QString name = object.value(u"command").toString();
    switch (command->kind) {
    case LecternCommand::Kind::Key:
        FUZZ_EXPECT(command->key >= Qt::Key_F1 && command->key <= Qt::Key_F4);
        FUZZ_EXPECT(object.size() == 2);
        break;
    case LecternCommand::Kind::ClearMessage:
        FUZZ_EXPECT(name == u"clear-message" && object.size() == 2);
        break;
    case LecternCommand::Kind::Message:
        FUZZ_EXPECT(name == u"message" && object.size() == 3);
        FUZZ_EXPECT(command->ready.isEmpty() || command->text.isEmpty());
        FUZZ_EXPECT(command->ready == object.value(u"ready").toString() &&
                    command->text == object.value(u"text").toString());
        break;
    }
}

void messageBody(FuzzInput& input) {
    const QByteArray body = rest(input);
    const std::optional<LecternMessageRequest> request = parseLecternMessageBody(body);
    if (!request)
        return;
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    FUZZ_EXPECT(object.size() == 1);
    FUZZ_EXPECT(request->ready == object.value(u"ready").toString() &&
                request->text == object.value(u"text").toString());
    // A text that passes is short, trimmed, and free of control characters.
    const CheckedMessage checked = checkSpeakerMessage(request->text);
    if (checked.fault)
        return;
    FUZZ_EXPECT(!checked.text.isEmpty() && checked.text == checked.text.trimmed());
    FUZZ_EXPECT(checked.text.toUcs4().size() <= speakerMessageMaxCharacters);
    for (char32_t c : checked.text.toUcs4())
        FUZZ_EXPECT(c >= 0x20 && !(c >= 0x7f && c < 0xa0) && c != 0x2028 && c != 0x2029 &&
                    !(c >= 0xd800 && c < 0xe000));
}

void guard(FuzzInput& input) {
    using Verdict = LecternCommandGuard::Verdict;
    LecternCommandGuard guard;
    LecternRateLimit rate = LecternCommandGuard::connectionRate();
    std::deque<QString> run; // the ids that ran, the latest last
    qint64 now = 0;
    int runs = 0;
    while (!input.atEnd()) {
        const QString id = QStringLiteral("command-%1").arg(input.u16() % 300);
        now += input.u16();
        const Verdict verdict = guard.admit(id, rate, now);
        const auto since = std::find(run.rbegin(), run.rend(), id);
        const bool amongLast256 = since != run.rend() && since - run.rbegin() < 256;
        FUZZ_EXPECT((verdict == Verdict::Repeat) == amongLast256);
        if (verdict == Verdict::Run) {
            run.push_back(id);
            ++runs;
        }
        // A burst of 10, then 5 a second.
        FUZZ_EXPECT(runs <= 10 + now * 5 / 1000);
    }
}
void hostAndOrigin(FuzzInput& input) {
    static const QStringList offered{u"192.168.1.20"_s, u"10.0.0.7"_s};
    constexpr quint16 port = 8457;
    const int hostLength = input.byte();
    QByteArray host;
    while (!input.atEnd() && host.size() < hostLength)
        host.append(char(input.byte()));
    const QByteArray origin = rest(input);
    // Plainly: one of the names, then nothing or this port, spaces around allowed.
    const QByteArray trimmed = host.trimmed();
    bool expected = false;
    for (const QByteArray& name : {QByteArray("192.168.1.20"), QByteArray("10.0.0.7"),
                                   QByteArray("127.0.0.1"), QByteArray("[::1]"), QByteArray("localhost")}) {
        const QByteArray lower = trimmed.toLower();
        expected = expected || lower == name || lower == name + ":8457";
    }
    FUZZ_EXPECT(lecternHostAllowed(host, port, offered) == expected);
    // An origin passes only as "http://" and the Host, whatever its case.
    if (lecternOriginAllowed(origin, true, host))
        FUZZ_EXPECT(origin.trimmed().toLower() == "http://" + trimmed.toLower());
    FUZZ_EXPECT(lecternOriginAllowed(origin, false, host));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    switch (input.byte() % 5) {
    case 0:
        route(input);
        break;
    case 1:
        command(input);
        break;
    case 2:
        guard(input);
        break;
    case 3:
        hostAndOrigin(input);
        break;
    default:
        messageBody(input);
        break;
    }
    return 0;
}
