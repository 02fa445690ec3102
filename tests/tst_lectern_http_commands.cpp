// A button's commands by HTTP (a Stream Deck through Companion, curl), live on this machine: each
// runs the key it stands for and answers with the state, the refusals run nothing, and a flood is
// held to the rate. A message to the speaker comes in the body and goes to the program, whose
// refusal the answer gives.
#include "TimerUnit_2_1/speaker_message.h"
#include "lectern_page/server/lectern_server.h"
#include "support/lectern_client.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyCombination>
#include <QTest>
#include <QTimer>

using namespace lectern_test;
using namespace Qt::StringLiterals;

namespace {
// What the program would publish once the timer runs: the answer carries it.
const QByteArray runningState =
    R"({"type":"state","clock":"0 : 03","signal":"green","colour":"#00b000","running":true,"range":{"min":5,"max":7}})";

// A server on a free port that records the keys it is told and publishes the running state after
// each, as the program does; its commands' rate follows `nowMs`.
struct ButtonServer {
    // The handlers are installed before the server starts, so the first request already finds
    // them. They capture `this`, so the object must stay where it was built. An empty `nowMs` is
    // handed on as it is, which is what the tests that don't steer the time do.
    explicit ButtonServer(std::function<qint64()> nowMs = {}, LecternLimits limits = {})
        : server(limits, std::move(nowMs)) {
        // The return value decides the answer: a refusal comes back to the button as a 409 with
        // its error and reason, and an empty optional means the key was run.
        server.setCommandHandler([this](int key) -> std::optional<LecternService::CommandRefusal> {
            if (busy)
                return LecternService::CommandRefusal{u"busy"_s, u"The timer's window is waiting"_s};
            // Recorded after the busy check, so `keys` holds just the keys that ran and a refused
            // one leaves no trace. The state is published before any wait below, so the answer has
            // a state to carry even while the prompt is still open.
            keys.append(key);
            server.publish(runningState);
            if (promptFor > 0) {
                // As Stop with Record Times asks for the name: the command returns once answered.
                QEventLoop prompt;
                // Armed before `exec`, since nothing after that call runs until the loop quits.
                // The inner loop goes on handling the thread's events, sockets included, while the
                // command itself has not returned.
                QTimer::singleShot(promptFor, &prompt, &QEventLoop::quit);
                prompt.exec();
            }
            return std::nullopt;
        });
        // As the program does: the message's rules, then the state with the message in it.
        server.setMessageHandlers(
            [this](const QString& ready,
                   const QString& text) -> std::optional<LecternService::MessageRefusal> {
                // The text is checked even when a ready name came, but its fault counts only
                // without one: a ready message arrives with no text of its own, which the check
                // would call empty.
                const CheckedMessage checked = checkSpeakerMessage(text);
                if (ready.isEmpty() && checked.fault)
                    return LecternService::MessageRefusal{messageFaultName(*checked.fault),
                                                          messageFaultReason(*checked.fault)};
                // The checked text is kept rather than the one received, so "  Two minutes  " is
                // recorded as "Two minutes". The prefix tells a ready name from a typed text of
                // the same letters.
                messages.append(ready.isEmpty() ? checked.text : u"ready:"_s + ready);
                QJsonObject state = QJsonDocument::fromJson(runningState).object();
                // The message is added to a fresh copy of the running state, so one message leaves
                // nothing behind for the next.
                state.insert(u"message"_s, messages.last());
                server.publish(QJsonDocument(state).toJson(QJsonDocument::Compact));
                return std::nullopt;
            },
            [this] {
                messages.append(u"(cleared)"_s);
                // The plain running state has no "message" member, and that absence is how the
                // answer shows that the message is gone.
                server.publish(runningState);
            });
        // A port of 0 means none was found, and the `&&` then keeps `start` from being called at
        // all. `start` gives back something only when it fails, hence the negation. One port is
        // offered, so the server cannot move on to a neighbouring one.
        const quint16 free = freePorts(1);
        started = free != 0 && !server.start(free, 1);
    }
    // Each header passed in must end with its own CRLF, because the blank line that closes the
    // head follows directly. No Content-Length is added here; a caller that wants one passes it
    // in.
    HttpReply post(const QByteArray& path, const QByteArray& headers = {}) {
        return exchange(server.port(),
                        "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
    }
    // The length is counted in bytes of the encoded body, not in characters, so a text beyond
    // ASCII is still announced rightly. An empty body is sent with a length of 0.
    HttpReply postMessage(const QByteArray& body) {
        return exchange(server.port(),
                        "POST " + commandPath("message") +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            "Content-Length: " +
                            QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    // Gives for example "/KEY/command/reset", with KEY read from the running server, so no test
    // has to know the key beforehand.
    QByteArray commandPath(const char* name) const {
        return '/' + server.keys().control + "/command/" + name;
    }

    LecternServer server;
    QList<int> keys;
    QStringList messages; // shown, "ready:NAME" for a ready one, "(cleared)"
    // False when no port was found or the server did not start. The tests check it first, so such
    // a failure is not mistaken for a wrong answer.
    bool started = false;
    int promptFor = 0; // ms a command waits in an event loop of its own
    bool busy = false; // the program refuses the keys, as while a modal window of its waits
};

// A body that is not a JSON object gives an empty object. The checks on its members then fail as
// ordinary comparisons, since a missing "ok" equals neither true nor false.
QJsonObject jsonOf(const HttpReply& reply) {
    return QJsonDocument::fromJson(reply.body).object();
}
} // namespace

// Every test, and every row of a test with data, builds its own ButtonServer. The recorded keys
// and the allowance of the rate therefore start afresh, and no row can use up what the next one
// needs.
class TestLecternHttpCommands : public QObject {
    Q_OBJECT

private slots:
    void runsEachCommand_data();
    void runsEachCommand();
    void refusesAndRunsNothing_data();
    void refusesAndRunsNothing();
    void holdsAFloodToTheRate();
    void answersWhileTheCommandWaitsForAPrompt();
    void refusesWhileTheProgramWaitsForAnAnswer_data();
    void refusesWhileTheProgramWaitsForAnAnswer();
    void showsAndClearsTheMessage_data();
    void showsAndClearsTheMessage();
    void refusesAMessageWithItsReason_data();
    void refusesAMessageWithItsReason();
    void messagesShareTheButtonsRate();
};

// The handler gets key and modifiers packed in one int. A plain function key is its own value,
// while the two clock commands need `toCombined` to add Ctrl to the arrow key.
void TestLecternHttpCommands::runsEachCommand_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("start-stop") << QByteArray("start-stop") << int(Qt::Key_F1);
    QTest::newRow("reset") << QByteArray("reset") << int(Qt::Key_F2);
    QTest::newRow("countdown") << QByteArray("countdown") << int(Qt::Key_F3);
    QTest::newRow("next-range") << QByteArray("next-range") << int(Qt::Key_F4);
    QTest::newRow("next-speaker") << QByteArray("next-speaker") << int(Qt::Key_F8);
    QTest::newRow("clock-forward") << QByteArray("clock-forward")
                                   << QKeyCombination(Qt::ControlModifier, Qt::Key_Up).toCombined();
    QTest::newRow("clock-back") << QByteArray("clock-back")
                                << QKeyCombination(Qt::ControlModifier, Qt::Key_Down).toCombined();
}

void TestLecternHttpCommands::runsEachCommand() {
    QFETCH(QByteArray, name);
    QFETCH(int, key);
    ButtonServer button;
    QVERIFY(button.started);
    // Companion's "POST" with no body; and again with a small one and a type, as a form would send.
    const HttpReply plain = button.post(button.commandPath(name.constData()), "Content-Length: 0\r\n");
    QCOMPARE(plain.status, 200);
    QCOMPARE(plain.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
    // The answer is the published state with "ok" and "command" added. "running" and "clock" can
    // come only from what the handler published, so these checks also show that the answer was put
    // together after the key had run.
    const QJsonObject answer = jsonOf(plain);
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"command"_s).toString(), QString::fromLatin1(name));
    QCOMPARE(answer.value(u"running"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"clock"_s).toString(), u"0 : 03"_s);
    QCOMPARE(button.keys, QList<int>{key});

    // Written out by hand because `post` takes no body. The two bytes "{}" have no meaning for the
    // command, and the request must be run like the bare one.
    const HttpReply withBody =
        exchange(button.server.port(), "POST " + button.commandPath(name.constData()) +
                                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                           "text/plain\r\nContent-Length: 2\r\n\r\n{}");
    QCOMPARE(withBody.status, 200);
    // The list holds the key twice: once from each request, with nothing run double. The extra
    // parentheses keep the macro from splitting its arguments at the comma between the braces.
    QCOMPARE(button.keys, (QList<int>{key, key}));
}

void TestLecternHttpCommands::refusesAndRunsNothing_data() {
    // "{control}" and "{view}" stand for the run's keys, "{port}" for the server's port.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("header"); // a header the refusal carries, lower case
    // Ends after the Host line without closing the head, so a row can append more headers. A row
    // without any adds the bare "\r\n" that ends it.
    const QByteArray host = " HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n";
    QTest::newRow("wrong key") << "POST /AAAAAAAAAAAAAAAAAAAAAA/command/start-stop" + host + "\r\n"
                               << 403 << QByteArray();
    // The view key is a real key of this run, but it opens the view and not the commands, so it is
    // refused with 403 just like an invented one.
    QTest::newRow("view key") << "POST /{view}/command/start-stop" + host + "\r\n" << 403 << QByteArray();
    QTest::newRow("GET") << "GET /{control}/command/start-stop" + host + "\r\n"
                         << 405 << QByteArray("allow: POST");
    // With the right key a name that does not exist gives 404. The wrong key gives 403 even for a
    // command that does exist.
    QTest::newRow("unknown command") << "POST /{control}/command/launch" + host + "\r\n"
                                     << 404 << QByteArray();
    // Holds its own headers, the blank line and the body, so it must come last in a request. The
    // body {"ready":"wrap-up"} is 19 bytes long, which the Content-Length has to match.
    const QByteArray message =
        "Content-Type: application/json\r\nContent-Length: 19\r\n\r\n{\"ready\":\"wrap-up\"}";
    QTest::newRow("a message, wrong key")
        << "POST /AAAAAAAAAAAAAAAAAAAAAA/command/message" + host + message << 403 << QByteArray();
    QTest::newRow("a message, view key")
        << "POST /{view}/command/message" + host + message << 403 << QByteArray();
    QTest::newRow("clear-message, view key") << "POST /{view}/command/clear-message" + host + "\r\n"
                                             << 403 << QByteArray();
    // The Origin line goes between `host` and `message`, while the head is still open. Key and
    // body are right here, so the foreign origin alone is the ground for the refusal.
    QTest::newRow("a message of another site")
        << "POST /{control}/command/message" + host + "Origin: http://timer.example.org\r\n" + message << 403
        << QByteArray();
    QTest::newRow("a message over the limit")
        << "POST /{control}/command/message" + host + "Content-Length: 1100\r\n\r\n{\"text\":\"" +
               QByteArray(1088, 'x') + "\"}"
        << 413 << QByteArray();
    QTest::newRow("a message by GET") << "GET /{control}/command/message" + host + "\r\n"
                                      << 405 << QByteArray("allow: POST");
    // The command has no use for a body, yet its size is still held to the limit: the request is
    // refused, not run with the body thrown away.
    QTest::newRow("body over the limit") << "POST /{control}/command/start-stop" + host +
                                                "Content-Length: 1025\r\n\r\n" + QByteArray(1025, 'x')
                                         << 413 << QByteArray();
    // The chunk holds the same two bytes "{}" that pass with a Content-Length in
    // `runsEachCommand`. So it is the encoding, which announces no total length, that is refused
    // here and not the size.
    QTest::newRow("chunked body") << "POST /{control}/command/start-stop" + host +
                                         "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
                                  << 413 << QByteArray();
    // A browser sends a text/plain POST to another site without asking that site first. The Origin
    // header it adds is what the server has to go by.
    QTest::newRow("a form of another site")
        << "POST /{control}/command/start-stop" + host +
               "Origin: http://timer.example.org\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n\r\n"
        << 403 << QByteArray();
    // Browsers send the origin "null" for pages such as a sandboxed frame. It must not pass as if
    // the header were missing, because requests without Origin are taken.
    QTest::newRow("a page of no origin")
        << "POST /{control}/command/start-stop" + host + "Origin: null\r\n\r\n"
        << 403 << QByteArray();
    // Sec-Fetch-Site is set by the browser, and a page's script cannot change it. There is no
    // Origin in this row, so this header has to be enough for the refusal.
    QTest::newRow("another site by fetch metadata")
        << "POST /{control}/command/start-stop" + host + "Sec-Fetch-Site: cross-site\r\n\r\n"
        << 403 << QByteArray();
    // The whole head is written out because `host` would name 127.0.0.1. A foreign name can be
    // made to resolve to this machine, and then just the Host header still shows which site the
    // browser believes it is talking to.
    QTest::newRow("a name made to point here")
        << QByteArray("POST /{control}/command/start-stop HTTP/1.1\r\nHost: timer.example.org\r\n\r\n") << 403
        << QByteArray();
}

void TestLecternHttpCommands::refusesAndRunsNothing() {
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, header);
    ButtonServer button;
    QVERIFY(button.started);
    // The keys and the port are known only once the server runs, so they are filled in here and
    // not in the data. A row without one of the placeholders is left as it is.
    request.replace("{control}", button.server.keys().control)
        .replace("{view}", button.server.keys().view)
        .replace("{port}", QByteArray::number(button.server.port()));
    const HttpReply reply = exchange(button.server.port(), request);
    QCOMPARE(reply.status, status);
    const QJsonObject answer = jsonOf(reply);
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(false));
    QVERIFY(!answer.value(u"error"_s).toString().isEmpty());
    // "allow: POST" is split at the colon into "allow" and " POST", and the blank is trimmed off.
    // This works for a header whose value has no colon of its own.
    if (!header.isEmpty()) {
        const QList<QByteArray> parts = header.split(':');
        QCOMPARE(reply.headers.value(parts[0]), parts[1].trimmed());
    }
    // The key stays out of every answer.
    QVERIFY(!reply.raw.contains(button.server.keys().control));
    // Both records are checked in every row, so a refused message that had slipped through as a
    // key, or the other way round, would show too.
    QCOMPARE(button.keys, QList<int>());
    QCOMPARE(button.messages, QStringList());
    // The same server still runs a right command: the refusal was no fault.
    QCOMPARE(button.post(button.commandPath("reset")).status, 200);
}

// The seven commands that stand for a key. "message" and "clear-message" are left out because they
// are expected to work while the program waits, which the test itself checks.
void TestLecternHttpCommands::refusesWhileTheProgramWaitsForAnAnswer_data() {
    QTest::addColumn<QByteArray>("name");
    for (const char* name :
         {"start-stop", "reset", "countdown", "next-range", "next-speaker", "clock-forward", "clock-back"})
        QTest::newRow(name) << QByteArray(name);
}

void TestLecternHttpCommands::refusesWhileTheProgramWaitsForAnAnswer() {
    // A modal window of the program's (the name prompt) waits: the key runs nothing, the button is
    // told why, and the message to the speaker still goes.
    QFETCH(QByteArray, name);
    ButtonServer button;
    QVERIFY(button.started);
    // Set after the start: the handler reads the flag anew at every key, so the test can switch it
    // while the server runs.
    button.busy = true;
    const HttpReply refused = button.post(button.commandPath(name.constData()));
    QCOMPARE(refused.status, 409);
    QVERIFY(refused.raw.startsWith("HTTP/1.1 409 Conflict\r\n"));
    QCOMPARE(refused.headers.value("connection").toLower(), QByteArray("close"));
    // The whole object is compared, so the refusal may carry nothing else: no "command", and no
    // part of the timer's state that could be taken for a success.
    QCOMPARE(jsonOf(refused), QJsonObject({{u"ok"_s, false},
                                           {u"error"_s, u"busy"_s},
                                           {u"reason"_s, u"The timer's window is waiting"_s}}));
    QCOMPARE(button.keys, QList<int>());
    QCOMPARE(button.postMessage(R"({"ready":"wrap-up"})").status, 200);
    QCOMPARE(button.post(button.commandPath("clear-message")).status, 200);
    QCOMPARE(button.messages, QStringList({u"ready:wrap-up"_s, u"(cleared)"_s}));
    // Answered, the program takes the button again.
    button.busy = false;
    QCOMPARE(button.post(button.commandPath(name.constData())).status, 200);
    // One key, not two: the press refused before was dropped and not kept to be run later.
    QCOMPARE(button.keys.size(), 1);
}

void TestLecternHttpCommands::holdsAFloodToTheRate() {
    // The buttons' rate is the control socket's: 10 at once, then 5 a second.
    constexpr int burst = 10;
    // The clock is the test's own and stands still during the loop. However slowly the requests go
    // through, no allowance comes back between them. It is declared before the server, whose
    // lambda refers to it.
    qint64 now = 1'000;
    ButtonServer button([&now] { return now; });
    QVERIFY(button.started);
    int done = 0;
    int refused = 0;
    // The first 10 requests use up the burst and the other 15 are refused with 429.
    for (int i = 0; i < 25; ++i) {
        const HttpReply reply = button.post(button.commandPath("start-stop"));
        if (reply.status == 200) {
            ++done;
        } else {
            QCOMPARE(reply.status, 429);
            QCOMPARE(reply.headers.value("retry-after"), QByteArray("1"));
            QCOMPARE(jsonOf(reply).value(u"error"_s).toString(), u"rate"_s);
            ++refused;
        }
    }
    QCOMPARE(done, burst);
    QCOMPARE(refused, 25 - burst);
    // The refused requests never reached the handler, so the program is spared the flood and not
    // merely the sender told off.
    QCOMPARE(button.keys.size(), burst);
    // A fifth of a second gives back one.
    now += 200;
    // At 5 a second, 200 ms are worth exactly one command. The first request takes it and the
    // second finds nothing left, which makes 11 keys in all.
    QCOMPARE(button.post(button.commandPath("start-stop")).status, 200);
    QCOMPARE(button.post(button.commandPath("start-stop")).status, 429);
    QCOMPARE(button.keys.size(), burst + 1);
}

void TestLecternHttpCommands::answersWhileTheCommandWaitsForAPrompt() {
    LecternLimits limits;
    // Shorter than the 1000 ms the handler will wait, so the deadline passes while the command is
    // still in its own event loop.
    limits.commandDeadline = std::chrono::milliseconds(300);
    ButtonServer button({}, limits);
    QVERIFY(button.started);
    button.promptFor = 1'000;
    const HttpReply reply = button.post(button.commandPath("start-stop"));
    // Passing the deadline is no failure: the key has been run, so the answer is a 200 with the
    // state published before the wait.
    QCOMPARE(reply.status, 200);
    QCOMPARE(jsonOf(reply).value(u"running"_s), QJsonValue(true));
    // The key was run once; the late return of the command does not run it again.
    QCOMPARE(button.keys, QList<int>{Qt::Key_F1});
}

void TestLecternHttpCommands::showsAndClearsTheMessage_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("told");  // what the program was told
    QTest::addColumn<QString>("shown"); // the answer's "message"; empty when it has none
    QTest::newRow("ready") << QByteArray("message") << QByteArray(R"({"ready":"wrap-up"})")
                           << u"ready:wrap-up"_s << u"ready:wrap-up"_s;
    // The blanks at both ends are cut off by the check and those inside stay, so the answer shows
    // the message as it was accepted, not as it was typed.
    QTest::newRow("own text") << QByteArray("message") << QByteArray(R"({"text":"  Two minutes  "})")
                              << u"Two minutes"_s << u"Two minutes"_s;
    // The text comes back letter for letter, neither escaped nor stripped: it is treated as plain
    // text along the whole way.
    QTest::newRow("markup as text") << QByteArray("message")
                                    << QByteArray(R"({"text":"<script>alert(1)</script>"})")
                                    << u"<script>alert(1)</script>"_s << u"<script>alert(1)</script>"_s;
    // The loudspeaker sign takes four bytes in UTF-8, so this row would fail if the length were
    // counted in characters anywhere.
    QTest::newRow("beyond ASCII") << QByteArray("message") << QByteArray(R"({"text":"Plus fort 🔊"})")
                                  << u"Plus fort 🔊"_s << u"Plus fort 🔊"_s;
    QTest::newRow("cleared") << QByteArray("clear-message") << QByteArray() << u"(cleared)"_s << QString();
}

void TestLecternHttpCommands::showsAndClearsTheMessage() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, body);
    QFETCH(QString, told);
    QFETCH(QString, shown);
    ButtonServer button;
    QVERIFY(button.started);
    // `postMessage` has its path built in, so it serves just the "message" rows. "clear-message"
    // goes out without a body.
    const HttpReply reply =
        name == "message" ? button.postMessage(body) : button.post(button.commandPath(name));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
    const QJsonObject answer = jsonOf(reply);
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"command"_s).toString(), QString::fromLatin1(name));
    QCOMPARE(answer.value(u"message"_s).toString(), shown);
    // The comparison above cannot tell a missing "message" from an empty one, as both read as an
    // empty string. This one demands that the member is left out.
    QCOMPARE(answer.contains(u"message"_s), !shown.isEmpty());
    QCOMPARE(button.messages, QStringList{told});
    QCOMPARE(button.keys, QList<int>());
}

void TestLecternHttpCommands::refusesAMessageWithItsReason_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason"); // a word the reason says; empty for none
    // The "bad message" rows have no body, a body that is not JSON, both members at once, or a
    // text that is not a string. The rows after them are well formed and fail on the text itself.
    QTest::newRow("no body") << QByteArray() << u"bad message"_s << QString();
    QTest::newRow("plain text") << QByteArray("Wrap up") << u"bad message"_s << QString();
    QTest::newRow("both members") << QByteArray(R"({"ready":"time","text":"Time"})") << u"bad message"_s
                                  << QString();
    QTest::newRow("a number") << QByteArray(R"({"text":80})") << u"bad message"_s << QString();
    // Three blanks are trimmed to nothing, so the text counts as empty although the body was not.
    QTest::newRow("empty") << QByteArray(R"({"text":"   "})") << u"empty"_s << u"empty"_s;
    // One character more than the 80 allowed, and the reason has to name that number.
    QTest::newRow("81 characters") << (R"({"text":")" + QByteArray(81, 'x') + R"("})") << u"too long"_s
                                   << u"80"_s;
    // In the raw string the backslash and the n are two characters, so the body is valid JSON. The
    // line break comes into being when the server parses it, and the check has to find it there.
    QTest::newRow("a line break") << QByteArray(R"({"text":"Two\nminutes"})") << u"control character"_s
                                  << u"line break"_s;
    QTest::newRow("a NUL") << QByteArray(R"({"text":"Two\u0000"})") << u"control character"_s
                           << u"line break"_s;
}

void TestLecternHttpCommands::refusesAMessageWithItsReason() {
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    ButtonServer button;
    QVERIFY(button.started);
    const HttpReply reply = button.postMessage(body);
    QCOMPARE(reply.status, 400);
    const QJsonObject answer = jsonOf(reply);
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(false));
    QCOMPARE(answer.value(u"error"_s).toString(), error);
    // Every string contains the empty one, so a row without an expected word accepts any reason,
    // or none. The reason is printed when the check fails.
    QVERIFY2(answer.value(u"reason"_s).toString().contains(reason),
             qPrintable(answer.value(u"reason"_s).toString()));
    QCOMPARE(button.messages, QStringList());
    QVERIFY(!reply.raw.contains(button.server.keys().control));
}

void TestLecternHttpCommands::messagesShareTheButtonsRate() {
    constexpr int burst = 10;
    qint64 now = 1'000;
    ButtonServer button([&now] { return now; });
    QVERIFY(button.started);
    int done = 0;
    for (int i = 0; i < 20; ++i) {
        // The even turns send a message and the odd ones clear it, so the 10 that pass are five of
        // each. Separate allowances would let all 20 through.
        const HttpReply reply = i % 2 ? button.post(button.commandPath("clear-message"))
                                      : button.postMessage(R"({"ready":"louder"})");
        if (reply.status == 200) {
            ++done;
        } else {
            QCOMPARE(reply.status, 429);
            QCOMPARE(jsonOf(reply).value(u"error"_s).toString(), u"rate"_s);
        }
    }
    QCOMPARE(done, burst);
    // A clearing leaves an entry of its own, "(cleared)", so the list counts both kinds of
    // request.
    QCOMPARE(button.messages.size(), burst);
    // The keys' commands draw from the same bucket.
    QCOMPARE(button.post(button.commandPath("start-stop")).status, 429);
    // Gives back one request, as for the keys. The message takes it, which shows that the shared
    // allowance refills for either kind.
    now += 200;
    QCOMPARE(button.postMessage(R"({"text":"Time"})").status, 200);
    QCOMPARE(button.messages.last(), u"Time"_s);
}

// Runs on a QCoreApplication: the sockets and timers need an event loop, but no window is opened,
// so no display is needed.
QTEST_GUILESS_MAIN(TestLecternHttpCommands)
#include "tst_lectern_http_commands.moc"
