// The pages' WebSockets, live on this machine: the greeting and the state, the timer's state on
// each change, the commands and their answers, junk, and sockets that fall silent.
#include "lectern_page/server/lectern_server.h"
#include "support/lectern_client.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace lectern_test;
using namespace Qt::StringLiterals;

// Drives a live LecternServer through WebSocket pages and raw TCP sockets. init() builds a fresh
// server with short limits before each test and data row, and cleanup() destroys it. What pages
// send ends in callbacks that write to m_keys and m_messages, so a test can check both the answer
// on the wire and what the program was asked to do. The commands' rate runs on m_now, which stands
// still unless a test moves it, while "alive" messages, pings and silence run in real time.
class TestLecternSockets : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void greetsThenSendsTheState_data();
    void greetsThenSendsTheState();
    void publishReachesEveryPageInOrder();
    void keepsPagesHearingSomething();
    void runsEachCommandOnceAndAnswersIt();
    void limitsEachConnectionsRate();
    void messagesAreAnsweredWithTheProgramsVerdict();
    void keysTheProgramRefusesAreAckedWithTheReason();
    void answersJunkAndClosesAfterSixteen();
    void closesOnWhatIsNoText_data();
    void closesOnWhatIsNoText();
    void closesOnFramesOutOfTheProtocol_data();
    void closesOnFramesOutOfTheProtocol();
    void dropsASilentSocketAndKeepsAnAnsweringOne();
    void countsThePages();

private:
    // The key in the path decides the page's role, giving "/KEY/socket". It reads the keys from
    // the running server, so it works only between init() and cleanup().
    QString socketPath(bool control) const {
        return u'/' + QString::fromLatin1(control ? m_server->keys().control : m_server->keys().view) +
               u"/socket";
    }
    bool openPage(Page& page, bool control) { return page.open(m_server->port(), socketPath(control)); }

    std::unique_ptr<LecternServer> m_server;
    // In milliseconds. cleanup() leaves it where it stands, since a new server is built for the
    // next test and only the steps between commands matter.
    qint64 m_now = 1'000'000; // the commands' clock, moved by hand
    QList<int> m_keys;        // what the command callback got
    bool m_busy = false;      // the program refuses the keys
    QStringList m_messages;   // what the message callbacks got: "ready:NAME", a text, "(cleared)"
};

namespace {
// The JSON is joined by hand with nothing escaped, so neither argument may hold a quote or a
// backslash.
void sendCommand(Page& page, const QString& id, const QString& command) {
    page.socket.sendTextMessage(uR"({"id":")"_s + id + uR"(","command":")"_s + command + uR"("})"_s);
}

// The plain answer has exactly these three fields. Tests compare whole objects, so a refusal that
// carries "error" and "reason" must have them inserted first.
QJsonObject ack(const QString& id, const QString& result) {
    return {{u"type"_s, u"ack"_s}, {u"id"_s, id}, {u"result"_s, result}};
}

// Compared after parsing, so the order of the fields on the wire does not matter.
const QByteArray stateA =
    R"({"type":"state","clock":"2 : 05","signal":"green","colour":"#00b000","running":true,"range":{"min":5,"max":7}})";
const QByteArray stateB =
    R"({"type":"state","clock":"2 : 06","signal":"none","colour":"#000000","running":false,"range":{"min":5,"max":7}})";

// Text that does not parse gives an empty object, not a failure.
QJsonObject object(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}
} // namespace

void TestLecternSockets::init() {
    LecternLimits limits;
    // Five pings fit into the time a socket may stay silent. The bounds on elapsed time in the
    // tests below are worked out from these three values, so change them together.
    limits.aliveEvery = std::chrono::milliseconds(100);
    limits.pingEvery = std::chrono::milliseconds(100);
    limits.silentFor = std::chrono::milliseconds(500);
    m_server = std::make_unique<LecternServer>(limits, [this] { return m_now; });
    // A program that runs every key but while `m_busy` (one of its modal windows waits).
    m_server->setCommandHandler([this](int key) -> std::optional<LecternService::CommandRefusal> {
        // Refusing comes before recording, so a refused key leaves no trace in m_keys.
        if (m_busy)
            return LecternService::CommandRefusal{u"busy"_s, u"Waiting for an answer"_s};
        m_keys.append(key);
        return std::nullopt;
    });
    // A program that takes ready messages and short texts, and refuses the rest with a reason.
    m_server->setMessageHandlers(
        [this](const QString& ready, const QString& text) -> std::optional<LecternService::MessageRefusal> {
            // Only free text is measured: 8 characters pass, 9 are refused, and a ready message
            // passes whatever its length.
            if (ready.isEmpty() && text.size() > 8)
                return LecternService::MessageRefusal{u"too long"_s, u"At most 8"_s};
            m_messages.append(ready.isEmpty() ? text : u"ready:"_s + ready);
            return std::nullopt;
        },
        [this] { m_messages.append(u"(cleared)"_s); });
    const quint16 port = freePorts(1);
    QVERIFY(port);
    // start() returns an empty optional on success; anything else fails init(), and Qt Test then
    // skips the test itself.
    QCOMPARE(m_server->start(port, 1), std::nullopt);
}

// Runs after a failed test too, so a check that returns early while m_busy is set cannot make the
// next test's keys be refused.
void TestLecternSockets::cleanup() {
    // The server goes first because its callbacks write to the lists cleared below.
    m_server.reset();
    m_keys.clear();
    m_messages.clear();
    m_busy = false;
}

void TestLecternSockets::greetsThenSendsTheState_data() {
    QTest::addColumn<bool>("controlKey");
    QTest::addColumn<QString>("role");
    QTest::newRow("view key") << false << "view";
    QTest::newRow("control key") << true << "control";
}

void TestLecternSockets::greetsThenSendsTheState() {
    QFETCH(bool, controlKey);
    QFETCH(QString, role);

    // Connects before anything is published, so its state must come from the later publish; the
    // page named `late` must get the same state on connecting, with no new publish.
    Page early;
    QVERIFY(openPage(early, controlKey));
    QVERIFY(early.waitFor(u"hello"_s));
    // No state yet: the greeting alone.
    QCOMPARE(early.messages.first(), QJsonObject({{u"type"_s, u"hello"_s}, {u"role"_s, role}}));
    QCOMPARE(early.ofType(u"state"_s), QList<QJsonObject>());

    m_server->publish(stateA);
    Page late;
    QVERIFY(openPage(late, controlKey));
    QVERIFY(late.waitFor(u"state"_s));
    // Just the first two messages are compared, in order, because an "alive" may already have
    // followed them.
    QCOMPARE(late.messages.mid(0, 2),
             QList<QJsonObject>({QJsonObject({{u"type"_s, u"hello"_s}, {u"role"_s, role}}), object(stateA)}));
    QVERIFY(early.waitFor(u"state"_s));
    QCOMPARE(early.ofType(u"state"_s), QList<QJsonObject>({object(stateA)}));
}

void TestLecternSockets::publishReachesEveryPageInOrder() {
    Page pages[3];
    QVERIFY(openPage(pages[0], false));
    QVERIFY(openPage(pages[1], false));
    QVERIFY(openPage(pages[2], true));
    // Publishing must wait until the server counts all three. A page taken in after both publishes
    // would be sent the latest state alone, and the wait for two would fail.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 3, deadlineMs);

    // Two changes in one event: each is sent as it is published, none is merged into the next.
    m_server->publish(stateA);
    m_server->publish(stateB);
    for (Page& page : pages) {
        QVERIFY(page.waitFor(u"state"_s, 2));
        QCOMPARE(page.ofType(u"state"_s), QList<QJsonObject>({object(stateA), object(stateB)}));
    }
}

void TestLecternSockets::keepsPagesHearingSomething() {
    Page page;
    QVERIFY(openPage(page, false));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(page.waitFor(u"alive"_s, 3));
    QCOMPARE(page.ofType(u"alive"_s).first(), QJsonObject({{u"type"_s, u"alive"_s}}));
    // Three messages a tenth of a second apart span two gaps, 200 ms. The bound of 150 leaves room
    // for coarse timers and for a clock started after the page was open.
    QVERIFY2(clock.elapsed() >= 150, QByteArray::number(clock.elapsed()).constData());

    // While states come more often than the page must hear something, no "alive" comes between
    // them (one at most, for a publisher the machine kept waiting): every tenth of a second without
    // that rule.
    const qsizetype alivesBefore = page.ofType(u"alive"_s).size();
    QElapsedTimer publishing;
    publishing.start();
    // About five states fall into each "alive" interval. They are the same bytes every time, so
    // the test also needs the server to send an unchanged state again.
    while (publishing.elapsed() < 1000) {
        m_server->publish(stateA);
        QTest::qWait(20);
    }
    QVERIFY2(page.ofType(u"alive"_s).size() - alivesBefore <= 1,
             QByteArray::number(page.ofType(u"alive"_s).size() - alivesBefore).constData());
}

void TestLecternSockets::runsEachCommandOnceAndAnswersIt() {
    Page control;
    QVERIFY(openPage(control, true));
    sendCommand(control, u"tap-0001"_s, u"start-stop"_s);
    sendCommand(control, u"tap-0002"_s, u"reset"_s);
    sendCommand(control, u"tap-0003"_s, u"countdown"_s);
    sendCommand(control, u"tap-0004"_s, u"next-range"_s);
    QVERIFY(control.waitFor(u"ack"_s, 4));
    // The four commands map to F1 to F4 in the order sent, which also shows that they ran in that
    // order.
    QCOMPARE(m_keys, QList<int>({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}));
    QCOMPARE(control.ofType(u"ack"_s),
             QList<QJsonObject>({ack(u"tap-0001"_s, u"done"_s), ack(u"tap-0002"_s, u"done"_s),
                                 ack(u"tap-0003"_s, u"done"_s), ack(u"tap-0004"_s, u"done"_s)}));

    // A page that lost its connection sends its last tap again on a new one.
    Page again;
    QVERIFY(openPage(again, true));
    // The same id on a different connection is still known, so the server remembers ids beyond the
    // socket they came on. The answer is "repeat", and the key must not run twice.
    sendCommand(again, u"tap-0004"_s, u"next-range"_s);
    QVERIFY(again.waitFor(u"ack"_s));
    QCOMPARE(again.ofType(u"ack"_s), QList<QJsonObject>({ack(u"tap-0004"_s, u"repeat"_s)}));

    Page view;
    QVERIFY(openPage(view, false));
    sendCommand(view, u"view-0001"_s, u"start-stop"_s);
    QVERIFY(view.waitFor(u"ack"_s));
    // Refused for the page's role and not by the command handler, so the answer has no "error" or
    // "reason".
    QCOMPARE(view.ofType(u"ack"_s), QList<QJsonObject>({ack(u"view-0001"_s, u"refused"_s)}));
    // Still four keys: neither the repeat nor the view page's command added one.
    QCOMPARE(m_keys, QList<int>({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}));
}

void TestLecternSockets::keysTheProgramRefusesAreAckedWithTheReason() {
    // While a modal window of the program's waits, its keys run nothing and the page is told why;
    // the message to the speaker still goes.
    Page control;
    QVERIFY(openPage(control, true));
    m_busy = true;
    sendCommand(control, u"busy-0001"_s, u"start-stop"_s);
    sendCommand(control, u"busy-0002"_s, u"next-range"_s);
    // Goes to the message handler, which does not look at m_busy, so it is done while the two keys
    // around the same moment are refused.
    control.socket.sendTextMessage(uR"({"id":"busy-0003","command":"message","ready":"time"})"_s);
    QVERIFY(control.waitFor(u"ack"_s, 3));
    // The handler's two texts come back as "error" and "reason" beside the usual fields.
    QJsonObject refused = ack(u"busy-0001"_s, u"refused"_s);
    refused.insert(u"error"_s, u"busy"_s);
    refused.insert(u"reason"_s, u"Waiting for an answer"_s);
    QJsonObject refusedToo = refused;
    refusedToo.insert(u"id"_s, u"busy-0002"_s);
    QCOMPARE(control.ofType(u"ack"_s),
             QList<QJsonObject>({refused, refusedToo, ack(u"busy-0003"_s, u"done"_s)}));
    QCOMPARE(m_keys, QList<int>());
    QCOMPARE(m_messages, QStringList({u"ready:time"_s}));
    // Answered, the program takes the taps again.
    m_busy = false;
    // A new id, since one already used may be answered as a repeat.
    sendCommand(control, u"free-0001"_s, u"start-stop"_s);
    QVERIFY(control.waitFor(u"ack"_s, 4));
    QCOMPARE(control.ofType(u"ack"_s).last(), ack(u"free-0001"_s, u"done"_s));
    QCOMPARE(m_keys, QList<int>({Qt::Key_F1}));
}

void TestLecternSockets::messagesAreAnsweredWithTheProgramsVerdict() {
    Page control;
    QVERIFY(openPage(control, true));
    control.socket.sendTextMessage(uR"({"id":"msg-0001","command":"message","ready":"louder"})"_s);
    control.socket.sendTextMessage(uR"({"id":"msg-0002","command":"message","text":"<b>x</b>"})"_s);
    control.socket.sendTextMessage(uR"({"id":"msg-0003","command":"message","text":"far too long"})"_s);
    sendCommand(control, u"msg-0004"_s, u"clear-message"_s);
    QVERIFY(control.waitFor(u"ack"_s, 4));
    // A text the message handler turns down is answered "invalid", where a key the command handler
    // turns down is answered "refused".
    QJsonObject refused = ack(u"msg-0003"_s, u"invalid"_s);
    refused.insert(u"error"_s, u"too long"_s);
    refused.insert(u"reason"_s, u"At most 8"_s);
    QCOMPARE(control.ofType(u"ack"_s),
             QList<QJsonObject>({ack(u"msg-0001"_s, u"done"_s), ack(u"msg-0002"_s, u"done"_s), refused,
                                 ack(u"msg-0004"_s, u"done"_s)}));
    // The markup arrives character for character as it was sent, and the refused text is absent.
    QCOMPARE(m_messages, QStringList({u"ready:louder"_s, u"<b>x</b>"_s, u"(cleared)"_s}));
    QCOMPARE(m_keys, QList<int>());
    // A view page's socket may send none, and a message counts against the taps' rate.
    Page view;
    QVERIFY(openPage(view, false));
    sendCommand(view, u"view-0001"_s, u"clear-message"_s);
    QVERIFY(view.waitFor(u"ack"_s));
    QCOMPARE(view.ofType(u"ack"_s), QList<QJsonObject>({ack(u"view-0001"_s, u"refused"_s)}));
    // Sends eight resets, msg-0005 to msg-0012. The refused msg-0003 has used up a place in the
    // burst like the others, so six resets are left: 4 + 6 = 10.
    for (int i = 5; i <= 12; ++i)
        sendCommand(control, QStringLiteral("msg-%1").arg(i, 4, 10, QChar(u'0')), u"reset"_s);
    QVERIFY(control.waitFor(u"ack"_s, 12));
    // Four messages and six resets make the burst of ten; the next two are over the rate.
    QCOMPARE(control.ofType(u"ack"_s).at(10).value(u"result"_s).toString(), u"rate"_s);
    QCOMPARE(control.ofType(u"ack"_s).at(11).value(u"result"_s).toString(), u"rate"_s);
    QCOMPARE(m_keys.size(), 6);
    QCOMPARE(m_messages.size(), 3);
}

void TestLecternSockets::limitsEachConnectionsRate() {
    Page fast;
    QVERIFY(openPage(fast, true));
    // m_now does not move during the loop, so no allowance comes back however slowly the machine
    // runs, and exactly ten of the twelve pass.
    for (int i = 1; i <= 12; ++i)
        sendCommand(fast, QStringLiteral("fast-%1").arg(i, 4, 10, QChar(u'0')), u"reset"_s);
    QVERIFY(fast.waitFor(u"ack"_s, 12));
    QList<QJsonObject> expected;
    for (int i = 1; i <= 12; ++i)
        expected.append(
            ack(QStringLiteral("fast-%1").arg(i, 4, 10, QChar(u'0')), i <= 10 ? u"done"_s : u"rate"_s));
    QCOMPARE(fast.ofType(u"ack"_s), expected);
    QCOMPARE(m_keys, QList<int>(10, Qt::Key_F2));

    // Another page has a rate of its own; the first gets a command back 200 ms on.
    Page other;
    QVERIFY(openPage(other, true));
    sendCommand(other, u"other-001"_s, u"countdown"_s);
    QVERIFY(other.waitFor(u"ack"_s));
    QCOMPARE(other.ofType(u"ack"_s).last(), ack(u"other-001"_s, u"done"_s));
    // Gives back one command: the first of the next two runs and the second is over the rate
    // again.
    m_now += 200;
    // This id was answered "rate" before. It now gets "done" and not "repeat", so a command turned
    // away by the rate is not remembered as run and a page may retry it.
    sendCommand(fast, u"fast-0011"_s, u"reset"_s);
    sendCommand(fast, u"fast-0013"_s, u"reset"_s);
    QVERIFY(fast.waitFor(u"ack"_s, 14));
    QCOMPARE(fast.ofType(u"ack"_s).mid(12),
             QList<QJsonObject>({ack(u"fast-0011"_s, u"done"_s), ack(u"fast-0013"_s, u"rate"_s)}));
    // Ten from the burst, one from the other page and one after the 200 ms.
    QCOMPARE(m_keys.size(), 12);
}

void TestLecternSockets::answersJunkAndClosesAfterSixteen() {
    Page page;
    QVERIFY(openPage(page, true));
    const QJsonObject badMessage{{u"type"_s, u"error"_s}, {u"reason"_s, u"bad message"_s}};
    // No JSON, no fields, an id that is too short, an unknown command, and a text of exactly 1
    // KiB. The last is still answered as junk; one character more closes the socket, as
    // closesOnWhatIsNoText() checks.
    const QStringList junk{u"hello"_s, u"{}"_s, uR"({"id":"short","command":"reset"})"_s,
                           uR"({"id":"abcdefgh","command":"F5"})"_s, QString(1024, u'x')};
    // Sixteen goes three times through the five samples and once more to the first. It is also
    // more than the burst of ten, yet each gets the error and none a "rate".
    for (int i = 0; i < 16; ++i)
        page.socket.sendTextMessage(junk[i % junk.size()]);
    QVERIFY(page.waitFor(u"error"_s, 16));
    QCOMPARE(page.ofType(u"error"_s), QList<QJsonObject>(16, badMessage));
    QVERIFY(!page.closed());

    // The seventeenth gets no error of its own, just the close.
    page.socket.sendTextMessage(u"one too many"_s);
    QTRY_VERIFY_WITH_TIMEOUT(page.closed(), deadlineMs);
    QCOMPARE(page.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QCOMPARE(page.ofType(u"error"_s).size(), 16);
    QVERIFY(m_keys.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 0, deadlineMs);
}

void TestLecternSockets::closesOnWhatIsNoText_data() {
    QTest::addColumn<bool>("binary");
    QTest::addColumn<int>("bytes");
    // WebSocket close codes: 1003 is for data of a kind not accepted, 1009 for a message too big.
    QTest::addColumn<int>("closeCode");
    QTest::newRow("binary") << true << 10 << 1003;
    QTest::newRow("text over 1 KiB") << false << 1025 << 1009;
    QTest::newRow("text of 100 KB") << false << 100'000 << 1009;
}

void TestLecternSockets::closesOnWhatIsNoText() {
    QFETCH(bool, binary);
    QFETCH(int, bytes);
    QFETCH(int, closeCode);

    Page page;
    QVERIFY(openPage(page, true));
    if (binary)
        page.socket.sendBinaryMessage(QByteArray(bytes, 'b'));
    else
        page.socket.sendTextMessage(QString(bytes, u'x'));
    QTRY_VERIFY_WITH_TIMEOUT(page.closed(), deadlineMs);
    QCOMPARE(int(page.socket.closeCode()), closeCode);
    // Unlike junk text, these get no error message first; a single one ends the connection.
    QCOMPARE(page.ofType(u"error"_s), QList<QJsonObject>());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 0, deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 0, deadlineMs);
}

void TestLecternSockets::closesOnFramesOutOfTheProtocol_data() {
    QTest::addColumn<QByteArray>("frame"); // as a page sends it, masked with a zero mask
    QTest::addColumn<int>("closeCode");
    // The lengths are spelled out because the frames hold zero bytes, at which a QByteArray built
    // from a plain C string would stop. 1002 is the close code for a protocol error.
    QTest::newRow("a continuation of no message") << QByteArray("\x80\x81\0\0\0\0x", 7) << 1002;
    QTest::newRow("a reserved opcode") << QByteArray("\x83\x81\0\0\0\0x", 7) << 1002;
    // Each part fits in 1 KiB, but together they make 512 + 513 = 1025 bytes, so the limit must
    // hold for the joined message and not for the single frame.
    QTest::newRow("a message in two frames over 1 KiB")
        << QByteArray("\x01\xfe\x02\x00\0\0\0\0", 8) + QByteArray(512, 'x') +
               QByteArray("\x80\xfe\x02\x01\0\0\0\0", 8) + QByteArray(513, 'x')
        << 1009;
}

void TestLecternSockets::closesOnFramesOutOfTheProtocol() {
    QFETCH(QByteArray, frame);
    QFETCH(int, closeCode);
    // QWebSocket has no call for sending a stray continuation or a reserved opcode, so the
    // handshake and the frames are written by hand.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(raw.waitForConnected(deadlineMs));
    raw.write("GET " + socketPath(true).toLatin1() +
              " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray heard;
    // The reply may come in pieces, so it is gathered across reads while qWaitFor() keeps the
    // event loop running.
    QVERIFY(QTest::qWaitFor([&] { return (heard += raw.readAll()).contains("\r\n\r\n"); }, deadlineMs));
    QVERIFY2(heard.startsWith("HTTP/1.1 101"), heard.constData());
    // The greeting may have arrived in the same read as the headers. What follows the blank line
    // is kept, or the walk below would start in the middle of a frame.
    heard = heard.sliced(heard.indexOf("\r\n\r\n") + 4);
    raw.write(frame);
    // The server's frames until its close: text frames (hello), then the close with its code.
    const auto closeCodeHeard = [&]() -> int {
        for (qsizetype i = 0; i + 2 <= heard.size();) {
            // The low four bits are the opcode, and 8 is a close. A server's frames carry no mask,
            // so the payload starts right after these two bytes.
            const int opcode = heard[i] & 0x0f;
            const int length = heard[i + 1] & 0x7f; // the server's frames here are short
            // The code is two bytes, high byte first: 3 and 234 give 3 * 256 + 234 = 1002. Without
            // the quint8 casts, 234 could be read as a negative char.
            if (opcode == 8 && length >= 2 && i + 4 <= heard.size())
                return (quint8(heard[i + 2]) << 8) | quint8(heard[i + 3]);
            i += 2 + length;
        }
        return 0;
    };
    QVERIFY(QTest::qWaitFor([&] { return (heard += raw.readAll(), closeCodeHeard() != 0); }, deadlineMs));
    QCOMPARE(closeCodeHeard(), closeCode);
    // The server must end the connection by itself, as this socket sends no close frame in reply.
    QTRY_COMPARE_WITH_TIMEOUT(raw.state(), QAbstractSocket::UnconnectedState, deadlineMs);
    QVERIFY(m_keys.isEmpty());
}

void TestLecternSockets::dropsASilentSocketAndKeepsAnAnsweringOne() {
    Page answering; // Qt's socket answers each ping by itself
    QVERIFY(openPage(answering, false));

    // A page whose network went away: the handshake, then no pong ever.
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, m_server->port());
    // Waits with the event loop running, so that the other page can go on answering its pings
    // meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::ConnectedState; }, deadlineMs));
    silent.write("GET " + socketPath(false).toLatin1() +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray heard;
    QVERIFY(QTest::qWaitFor([&] { return (heard += silent.readAll()).contains("\r\n\r\n"); }, deadlineMs));
    QVERIFY2(heard.startsWith("HTTP/1.1 101"), heard.constData());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 2, deadlineMs);

    // Started once the server counts both pages, a little after it last heard from the silent one.
    // Hence the lower bound of 400 below, and not the full 500.
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, deadlineMs);
    QVERIFY2(clock.elapsed() >= 400, QByteArray::number(clock.elapsed()).constData());
    // No waiting here: by the time the socket sees the disconnect, the count must already have
    // dropped.
    QCOMPARE(m_server->deviceCount(), 1);
    QVERIFY(!answering.closed());
    // At least 400 ms have passed with no state published, so about four are due and three allow
    // for a slow machine.
    QVERIFY(answering.ofType(u"alive"_s).size() >= 3);
}

void TestLecternSockets::countsThePages() {
    // Watches from before the first page opens, so that no signal is missed.
    QSignalSpy changes(m_server.get(), &LecternServer::devicesChanged);
    Page first;
    Page second;
    QVERIFY(openPage(first, false));
    QVERIFY(openPage(second, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 2, deadlineMs);
    // One signal for each page that came, and below one more for the page that left.
    QCOMPARE(changes.size(), 2);
    first.socket.close();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->deviceCount(), 1, deadlineMs);
    QCOMPARE(changes.size(), 3);
    // Connections are counted apart from pages, and this count may drop a little later, so it gets
    // a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 1, deadlineMs);
}

// Gives the test a QCoreApplication, whose event loop the sockets and timers need, without a
// display.
QTEST_GUILESS_MAIN(TestLecternSockets)
#include "tst_lectern_sockets.moc"
