// The lectern page's server over HTTP, live on this machine: the pages and their headers, the
// refusals, the limits on connections, and the ports it takes and gives back.
#include "app/translations.h"
#include "lectern_page/server/lectern_server.h"
#include "support/lectern_client.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace lectern_test;
using namespace Qt::StringLiterals;

class TestLecternHttp : public QObject {
    Q_OBJECT

private slots:
    void servesPagesWithTheirHeaders_data();
    void servesPagesWithTheirHeaders();
    void pagesSpeakTheProgramsLanguage_data();
    void pagesSpeakTheProgramsLanguage();
    void headGivesTheHeadAlone();
    void answersOverIpv4Only();
    void refuses_data();
    void refuses();
    void closesARequestOverItsSize_data();
    void closesARequestOverItsSize();
    void givesTheBusyPageBeyondTheLimit();
    void closesHeadsOverdueButNotSockets();
    void refusesOtherHostsAndOrigins_data();
    void refusesOtherHostsAndOrigins();
    void refusesASocketWithoutTheSocketPath_data();
    void refusesASocketWithoutTheSocketPath();
    void takesTheNextPortWhenOneIsTaken();
    void saysWhichPortsWereTaken();
    void stopClosesEverything();

private:
    // A server on free ports with these limits, or null after a failed check.
    std::unique_ptr<LecternServer> startServer(LecternLimits limits = shortLimits());
    static LecternLimits shortLimits() {
        LecternLimits limits;
        limits.headDeadline = std::chrono::milliseconds(300);
        return limits;
    }
};

namespace {
// What every answer carries, as the pages' host expects it.
const QList<std::pair<QByteArray, QByteArray>> safetyHeaders{
    {"cache-control", "no-store"},
    {"referrer-policy", "no-referrer"},
    {"x-content-type-options", "nosniff"},
    {"x-frame-options", "DENY"},
    {"content-security-policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
     "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
};

// A file that cannot be opened gives a text naming it, not an empty array. Otherwise an empty
// answer from the server would compare equal to a missing file and the test would pass.
QByteArray sourceFile(const QString& name) {
    QFile file(QFINDTESTDATA(u"../lectern_page/web/"_s + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing " + name.toUtf8() + ')');
}

// The words block the server puts into an HTML page, and the page without it and without the
// direction given to its <html> element: the page as its folder holds it.
struct PageWords {
    // Empty when the page holds no words block in the expected form, or when the block is not a
    // JSON object.
    QJsonObject words;
    QByteArray language;  // <html lang>
    QByteArray direction; // <html dir>
    // Comparable byte for byte with sourceFile() of the same page.
    QByteArray rest;
};

// Undoes what the server adds to a page. If either pattern fails to match, that part stays in the
// rest, and the comparison with the source file then fails.
PageWords pageWords(const QByteArray& body) {
    // The block must stand directly before the end of the head and hold no "<" at all. A
    // translation written in unescaped would break the match and leave the words empty. The
    // lookahead keeps the head's end tag out of the part removed.
    static const QRegularExpression block(
        uR"re(<script type="application/json" id="texts">([^<]*)</script>\n(?=</head>))re"_s);
    static const QRegularExpression html(uR"re(<html lang="([^"]*)" dir="([^"]*)">)re"_s);
    QString page = QString::fromUtf8(body);
    PageWords found;
    if (const QRegularExpressionMatch match = block.match(page); match.hasMatch()) {
        found.words = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
        page.remove(match.capturedStart(), match.capturedLength());
    }
    // Matched only after the block is removed, because the positions of a match hold only for the
    // text it was made on.
    if (const QRegularExpressionMatch match = html.match(page); match.hasMatch()) {
        found.language = match.captured(1).toUtf8();
        found.direction = match.captured(2).toUtf8();
        // Puts back the opening tag as the folder's page has it, with English and no direction.
        page.replace(match.capturedStart(), match.capturedLength(), u"<html lang=\"en\">"_s);
    }
    found.rest = page.toUtf8();
    return found;
}

// Gives every text as the one translation it holds for "No connection", the rest untranslated.
class OneWordTranslator : public QTranslator {
public:
    // Stands in for a catalogue, so a test can place any text it likes in the page's words.
    explicit OneWordTranslator(QString word)
        : m_word(std::move(word)) {}
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then sends
    // no language change event. This one holds a text, so it says so.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that there is no translation here, so the lookup goes on and ends
    // with the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "LecternPageWeb") == 0 && qstrcmp(source, "No connection") == 0 ? m_word
                                                                                                : QString();
    }

private:
    QString m_word;
};

// Builds the path every page is reached by: the key first, then the page, as in "/KEY/view".
QByteArray withKey(const QByteArray& key, const char* page) {
    return '/' + key + '/' + page;
}
} // namespace

// start() returns a message on failure and nothing on success, so a result that converts to true
// means no server. Callers must check for null before using what they get.
std::unique_ptr<LecternServer> TestLecternHttp::startServer(LecternLimits limits) {
    auto server = std::make_unique<LecternServer>(limits);
    const quint16 port = freePorts(1);
    if (port == 0 || server->start(port, 1))
        return nullptr;
    return server;
}

// The view page is asked for with both keys, since the control key opens it as well; the reverse,
// the view key on the control page, is a row of refuses_data(). The overlay row shows that a query
// after the name does not change which file is served.
void TestLecternHttp::servesPagesWithTheirHeaders_data() {
    QTest::addColumn<bool>("controlKey");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contentType");
    QTest::newRow("view") << false << QByteArray("view") << "view.html"
                          << QByteArray("text/html; charset=utf-8");
    QTest::newRow("view, control key")
        << true << QByteArray("view") << "view.html" << QByteArray("text/html; charset=utf-8");
    QTest::newRow("overlay, with a size") << false << QByteArray("overlay?size=300") << "overlay.html"
                                          << QByteArray("text/html; charset=utf-8");
    QTest::newRow("control") << true << QByteArray("control") << "control.html"
                             << QByteArray("text/html; charset=utf-8");
    QTest::newRow("style") << false << QByteArray("lectern.css") << "lectern.css"
                           << QByteArray("text/css; charset=utf-8");
    QTest::newRow("script") << true << QByteArray("lectern.js") << "lectern.js"
                            << QByteArray("text/javascript; charset=utf-8");
}

void TestLecternHttp::servesPagesWithTheirHeaders() {
    QFETCH(bool, controlKey);
    QFETCH(QByteArray, page);
    QFETCH(QString, file);
    QFETCH(QByteArray, contentType);

    const auto server = startServer();
    QVERIFY(server);
    const QByteArray key = controlKey ? server->keys().control : server->keys().view;
    const HttpReply reply = get(server->port(), withKey(key, page.constData()));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.headers.value("content-type"), contentType);
    for (const auto& [name, value] : safetyHeaders)
        QCOMPARE(reply.headers.value(name), value);
    // Style and script go out exactly as stored; only HTML pages get words put in.
    if (!file.endsWith(u".html"_s)) {
        QCOMPARE(reply.body, sourceFile(file));
        return;
    }
    // A page carries its words, in English here, and is otherwise as its folder holds it.
    const PageWords served = pageWords(reply.body);
    QCOMPARE(served.rest, sourceFile(file));
    QCOMPARE(served.language, QByteArray("en"));
    QCOMPARE(served.direction, QByteArray("ltr"));
    // No translator is installed here, so the source texts themselves must arrive. The
    // placeholders of the range text come through unfilled, and its dash shows that the encoding
    // holds.
    QCOMPARE(served.words.value(u"lost"_s).toString(), u"No connection"_s);
    QCOMPARE(served.words.value(u"range"_s).toString(), u"%1–%2 min"_s);
}

void TestLecternHttp::pagesSpeakTheProgramsLanguage_data() {
    QTest::addColumn<QString>(
        "language"); // a catalogue's, or "hostile": a translation that tries to end the block
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("direction");
    QTest::addColumn<QString>("lost");
    QTest::newRow("French") << u"fr"_s << QByteArray("fr") << QByteArray("ltr") << u"Pas de connexion"_s;
    QTest::newRow("Arabic") << u"ar"_s << QByteArray("ar") << QByteArray("rtl") << u"لا يوجد اتصال"_s;
    QTest::newRow("Japanese") << u"ja"_s << QByteArray("ja") << QByteArray("ltr") << u"接続されていません"_s;
    // The code stays English and the direction left to right, because this translator brings one
    // text and not a language.
    QTest::newRow("a translation that tries to end the block")
        << u"hostile"_s << QByteArray("en") << QByteArray("ltr") << u"</script><script>alert(1)</script>"_s;
}

void TestLecternHttp::pagesSpeakTheProgramsLanguage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, direction);
    QFETCH(QString, lost);
    QList<QTranslator*> installed;
    // Built for every row but installed only for the hostile one; for the other rows it merely
    // holds the text expected.
    OneWordTranslator hostile(lost);
    if (language == u"hostile"_s)
        QCoreApplication::installTranslator(&hostile);
    else
        installed = installTranslations({language});
    // Runs at every way out, also when a failed check returns early, so no language leaks into the
    // next row. Removing a translator that was not installed does nothing. Being declared before
    // the server, the guard acts after the server is gone.
    const auto uninstall = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&hostile);
        for (QTranslator* translator : std::as_const(installed)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });

    // Started with the translators already in place, so it does not matter whether the words are
    // read at the start or at each request.
    const auto server = startServer();
    QVERIFY(server);
    const HttpReply reply = get(server->port(), withKey(server->keys().control, "control"));
    QCOMPARE(reply.status, 200);
    // The block is closed once, by its own end: nothing a translation holds ends it.
    QCOMPARE(reply.body.count("</script>"), sourceFile(u"control.html"_s).count("</script>") + 1);
    const PageWords page = pageWords(reply.body);
    QCOMPARE(page.rest, sourceFile(u"control.html"_s));
    QCOMPARE(page.language, code);
    QCOMPARE(page.direction, direction);
    // The hostile text must also come back whole once the JSON is decoded: it has to be escaped,
    // not cut or dropped.
    QCOMPARE(page.words.value(u"lost"_s).toString(), lost);
}

void TestLecternHttp::headGivesTheHeadAlone() {
    const auto server = startServer();
    QVERIFY(server);
    // A HEAD, then a GET on the same connection: whatever follows the HEAD's head must be the GET's
    // answer, not a body.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, deadlineMs));
    const QByteArray view = sourceFile(u"view.html"_s);
    socket.write("HEAD " + withKey(server->keys().view, "view") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray raw;
    HttpReply head;
    QVERIFY(QTest::qWaitFor([&] { return parseReply(raw += socket.readAll(), true, head); }, deadlineMs));
    QCOMPARE(head.status, 200);
    QCOMPARE(head.headers.value("content-type"), QByteArray("text/html; charset=utf-8"));
    QCOMPARE(head.headers.value("x-frame-options"), QByteArray("DENY"));

    socket.write("GET " + withKey(server->keys().view, "view") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    HttpReply second;
    QVERIFY(QTest::qWaitFor(
        [&] {
            raw += socket.readAll();
            return parseReply(raw.sliced(raw.indexOf("\r\n\r\n") + 4), false, second);
        },
        deadlineMs));
    QVERIFY2(head.body.isEmpty() || head.body.startsWith("HTTP/1.1 200"), head.body.left(40).constData());
    QCOMPARE(second.status, 200);
    QCOMPARE(pageWords(second.body).rest, view);
    // The HEAD announced the page the GET gave, its words in.
    QCOMPARE(head.headers.value("content-length"), QByteArray::number(second.body.size()));
}

void TestLecternHttp::answersOverIpv4Only() {
    const auto server = startServer();
    QVERIFY(server);
    const QByteArray request =
        "GET " + withKey(server->keys().view, "view") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QCOMPARE(exchange(server->port(), request, false, QHostAddress(QHostAddress::LocalHost)).status, 200);
    // No IPv6: the addresses the window offers are IPv4 (tst_lectern_plugin), and nothing answers
    // where none is offered.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHostIPv6, 0)) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHostIPv6, server->port());
        QVERIFY(!socket.waitForConnected(deadlineMs));
    }
}

void TestLecternHttp::refuses_data() {
    QTest::addColumn<QByteArray>("request"); // "{view}" and "{control}" stand for the run's keys
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("extraHeader");

    const QByteArray end = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QTest::newRow("wrong key") << "GET /AAAAAAAAAAAAAAAAAAAAAA/view" + end << 403 << QByteArray("Forbidden")
                               << QByteArray();
    QTest::newRow("no key") << "GET /view" + end << 403 << QByteArray("Forbidden") << QByteArray();
    QTest::newRow("root") << "GET /" + end << 403 << QByteArray("Forbidden") << QByteArray();
    QTest::newRow("view key, control page")
        << "GET /{view}/control" + end << 403 << QByteArray("Forbidden") << QByteArray();
    QTest::newRow("wrong key, HEAD") << "HEAD /x/view" + end << 403 << QByteArray() << QByteArray();
    QTest::newRow("unknown page") << "GET /{view}/settings" + end << 404 << QByteArray("Not Found")
                                  << QByteArray();
    QTest::newRow("POST") << "POST /{control}/control" + end << 405 << QByteArray("Method Not Allowed")
                          << QByteArray("allow: GET, HEAD");
    QTest::newRow("PUT") << "PUT /{view}/view" + end << 405 << QByteArray("Method Not Allowed")
                         << QByteArray("allow: GET, HEAD");
    QTest::newRow("GET with a body")
        << QByteArray("GET /{view}/view HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello") << 413
        << QByteArray("Payload Too Large") << QByteArray();
    QTest::newRow("POST with a chunked body")
        << QByteArray(
               "POST /{control}/control HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
               "5\r\nhello\r\n0\r\n\r\n")
        << 413 << QByteArray("Payload Too Large") << QByteArray();
    QTest::newRow("socket without an upgrade")
        << "GET /{control}/socket" + end << 426 << QByteArray("Upgrade Required")
        << QByteArray("upgrade: websocket");
}

void TestLecternHttp::refuses() {
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, extraHeader);

    const auto server = startServer();
    QVERIFY(server);
    // The keys are known only now that the server runs, so the rows carry placeholders.
    request.replace("{view}", server->keys().view).replace("{control}", server->keys().control);
    const HttpReply reply = exchange(server->port(), request, request.startsWith("HEAD"));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body, body);
    QCOMPARE(reply.headers.value("content-type"), QByteArray("text/plain; charset=utf-8"));
    // Refusals must carry the same headers as the pages do.
    for (const auto& [name, value] : safetyHeaders)
        QCOMPARE(reply.headers.value(name), value);
    if (!extraHeader.isEmpty()) {
        // "allow: GET, HEAD" becomes "allow" and "GET, HEAD". Only the first two parts are used,
        // so an expected value must not contain a colon itself.
        const QList<QByteArray> header = extraHeader.split(':');
        QCOMPARE(reply.headers.value(header[0]), header[1].trimmed());
    }
}

void TestLecternHttp::closesARequestOverItsSize_data() {
    QTest::addColumn<int>("headBytes");   // a whole head padded to this size, or
    QTest::addColumn<QByteArray>("rest"); // what follows the request line and the Host header
    QTest::addColumn<int>("status");
    QTest::newRow("head of 8 KiB") << 8 * 1024 << QByteArray() << 200;
    QTest::newRow("head of 8 KiB and a byte") << 8 * 1024 + 1 << QByteArray() << 0;
    QTest::newRow("head of 100 KB") << 100'000 << QByteArray() << 0;
    QTest::newRow("body of 100 KB") << 0 << "Content-Length: 100000\r\n\r\n" + QByteArray(100'000, 'b') << 0;
    QTest::newRow("head that never ends") << 0 << QByteArray(20'000, 'h') << 0;
    QTest::newRow("a length beyond any number")
        << 0 << QByteArray("Content-Length: 99999999999999999999\r\n\r\nabc") << 0;
    QTest::newRow("10,000 headers") << 0 << QByteArray("A: b\r\n").repeated(10'000) + "\r\n" << 0;
    QTest::newRow("100 headers within 8 KiB") << 0 << QByteArray("A: b\r\n").repeated(100) + "\r\n" << 200;
}

void TestLecternHttp::closesARequestOverItsSize() {
    QFETCH(int, headBytes);
    QFETCH(QByteArray, rest);
    QFETCH(int, status);

    const auto server = startServer();
    QVERIFY(server);
    QByteArray request = "GET " + withKey(server->keys().view, "view") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (headBytes > 0) {
        request += "X-Pad: ";
        request += QByteArray(headBytes - request.size() - 4, 'p') + "\r\n\r\n";
        QCOMPARE(request.size(), headBytes);
    }
    request += rest;
    const HttpReply reply = exchange(server->port(), request);
    QCOMPARE(reply.status, status);
    if (status == 0)
        QCOMPARE(reply.raw, QByteArray());
    // The server still serves others.
    QCOMPARE(get(server->port(), withKey(server->keys().view, "view")).status, 200);
}

void TestLecternHttp::givesTheBusyPageBeyondTheLimit() {
    LecternLimits limits = shortLimits();
    limits.loopbackConnections = 4;
    const auto server = startServer(limits);
    QVERIFY(server);
    std::vector<std::unique_ptr<Page>> pages;
    for (int i = 0; i < limits.loopbackConnections; ++i) {
        pages.push_back(std::make_unique<Page>());
        QVERIFY(
            pages.back()->open(server->port(), QString::fromLatin1(withKey(server->keys().view, "socket"))));
    }
    QTRY_COMPARE_WITH_TIMEOUT(server->connectionCount(), limits.loopbackConnections, deadlineMs);

    // One more is told why, in a page of its own, and let go.
    const HttpReply busy = get(server->port(), withKey(server->keys().view, "view"));
    QCOMPARE(busy.status, 503);
    QCOMPARE(busy.headers.value("content-type"), QByteArray("text/html; charset=utf-8"));
    QCOMPARE(busy.headers.value("connection"), QByteArray("close"));
    QVERIFY2(busy.body.contains("<p>Too many devices are connected to this timer</p>"),
             busy.body.constData());
    for (const auto& [name, value] : safetyHeaders)
        QCOMPARE(busy.headers.value(name), value);
    QCOMPARE(server->connectionCount(), limits.loopbackConnections);
    QCOMPARE(server->deviceCount(), limits.loopbackConnections);
    for (const auto& page : pages)
        QVERIFY(!page->closed());
    // Without a key nothing is taken from anyone: the answer is the refusal, not the busy page.
    QCOMPARE(get(server->port(), "/AAAAAAAAAAAAAAAAAAAAAA/view").status, 403);

    // Once one goes another may come.
    pages.back()->socket.close();
    QTRY_COMPARE_WITH_TIMEOUT(server->connectionCount(), limits.loopbackConnections - 1, deadlineMs);
    QCOMPARE(get(server->port(), withKey(server->keys().view, "view")).status, 200);
}

void TestLecternHttp::closesHeadsOverdueButNotSockets() {
    const auto server = startServer(); // a head is overdue after 300 ms
    QVERIFY(server);
    Page page;
    QVERIFY(page.open(server->port(), QString::fromLatin1(withKey(server->keys().view, "socket"))));

    QElapsedTimer clock;
    clock.start();
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server->port());
    QTcpSocket halfway;
    halfway.connectToHost(QHostAddress::LocalHost, server->port());
    QVERIFY(halfway.waitForConnected(deadlineMs));
    halfway.write("GET /" + server->keys().view + "/view HTTP/1.1\r\n");
    // A head that comes a byte at a time never reaches its end: the bytes do not put off its deadline.
    QTcpSocket dribbling;
    dribbling.connectToHost(QHostAddress::LocalHost, server->port());
    QVERIFY(dribbling.waitForConnected(deadlineMs));
    QTimer dribble;
    connect(&dribble, &QTimer::timeout, &dribbling, [&] { dribbling.write("X"); });
    dribbling.write("GET /" + server->keys().view + "/view HTTP/1.1\r\nX-Pad: ");
    dribble.start(50);
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(halfway.state(), QAbstractSocket::UnconnectedState, deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(dribbling.state(), QAbstractSocket::UnconnectedState, deadlineMs);
    QVERIFY2(clock.elapsed() >= 250, QByteArray::number(clock.elapsed()).constData());
    QVERIFY2(clock.elapsed() < 3000, QByteArray::number(clock.elapsed()).constData());

    QVERIFY(page.socket.state() == QAbstractSocket::ConnectedState);
    QCOMPARE(server->deviceCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(server->connectionCount(), 1, deadlineMs);
}

void TestLecternHttp::refusesOtherHostsAndOrigins_data() {
    QTest::addColumn<QByteArray>("headers"); // after the request line; {port} stands for the server's
    QTest::addColumn<int>("status");
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    QTest::newRow("own host") << QByteArray("Host: 127.0.0.1:{port}\r\n") << 200;
    QTest::newRow("localhost") << QByteArray("Host: localhost:{port}\r\n") << 200;
    QTest::newRow("a name made to point here") << QByteArray("Host: timer.example.org:{port}\r\n") << 403;
    QTest::newRow("an address of another machine") << QByteArray("Host: 192.0.2.7:{port}\r\n") << 403;
    QTest::newRow("another port") << QByteArray("Host: 127.0.0.1:1\r\n") << 403;
    QTest::newRow("no host") << QByteArray() << 403;
    QTest::newRow("socket from its own page")
        << "Host: 127.0.0.1:{port}\r\nOrigin: http://127.0.0.1:{port}\r\n" + upgrade << 101;
    QTest::newRow("socket from no browser") << "Host: 127.0.0.1:{port}\r\n" + upgrade << 101;
    QTest::newRow("socket from another site")
        << "Host: 127.0.0.1:{port}\r\nOrigin: http://timer.example.org\r\n" + upgrade << 403;
    QTest::newRow("socket from another port")
        << "Host: 127.0.0.1:{port}\r\nOrigin: http://127.0.0.1:1\r\n" + upgrade << 403;
    QTest::newRow("socket from a page of no origin")
        << "Host: 127.0.0.1:{port}\r\nOrigin: null\r\n" + upgrade << 403;
}

void TestLecternHttp::refusesOtherHostsAndOrigins() {
    QFETCH(QByteArray, headers);
    QFETCH(int, status);
    const auto server = startServer();
    QVERIFY(server);
    headers.replace("{port}", QByteArray::number(server->port()));
    const QByteArray path = withKey(server->keys().control, headers.contains("Upgrade") ? "socket" : "view");
    const HttpReply reply =
        exchange(server->port(), "GET " + path + " HTTP/1.1\r\n" + headers + "\r\n", status == 101);
    QCOMPARE(reply.status, status);
    if (status == 403)
        QCOMPARE(reply.body, QByteArray("Forbidden"));
    QTRY_COMPARE_WITH_TIMEOUT(server->deviceCount(), status == 101 ? 1 : 0, deadlineMs);
}

// The last two rows carry a valid key, so there it is the path alone that must stop the socket
// from opening.
void TestLecternHttp::refusesASocketWithoutTheSocketPath_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("wrong key") << QByteArray("/AAAAAAAAAAAAAAAAAAAAAA/socket");
    QTest::newRow("no key") << QByteArray("/socket");
    QTest::newRow("a page, not the socket") << QByteArray("/{view}/view");
    QTest::newRow("unknown path") << QByteArray("/{control}/anything");
}

void TestLecternHttp::refusesASocketWithoutTheSocketPath() {
    QFETCH(QByteArray, path);
    const auto server = startServer();
    QVERIFY(server);
    path.replace("{view}", server->keys().view).replace("{control}", server->keys().control);
    Page page;
    page.socket.open(
        QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(server->port()).arg(QString::fromLatin1(path))));
    // The client has to see the attempt end without having received a single message, and the
    // server must keep neither a connection nor a device from it.
    QTRY_VERIFY_WITH_TIMEOUT(page.closed(), deadlineMs);
    QCOMPARE(page.messages, QList<QJsonObject>());
    QTRY_COMPARE_WITH_TIMEOUT(server->connectionCount(), 0, deadlineMs);
    QCOMPARE(server->deviceCount(), 0);
}

void TestLecternHttp::takesTheNextPortWhenOneIsTaken() {
    // Three ports in a row are needed: one to block, the next to be taken, and one more within the
    // range that start() may try.
    const quint16 first = freePorts(3);
    QVERIFY(first);
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, first));
    LecternServer server(shortLimits());
    // An empty result means success. If the first port were 5000, the server would pass over it
    // and listen on 5001.
    QCOMPARE(server.start(first, 3), std::nullopt);
    QCOMPARE(server.port(), quint16(first + 1));
    QCOMPARE(get(server.port(), withKey(server.keys().view, "view")).status, 200);
}

void TestLecternHttp::saysWhichPortsWereTaken() {
    const quint16 first = freePorts(2);
    QVERIFY(first);
    QTcpServer taken1;
    QTcpServer taken2;
    QVERIFY(taken1.listen(QHostAddress::Any, first));
    // Held only on the IPv4 loopback address, unlike the first. A port that is partly in use must
    // count as taken too.
    QVERIFY(taken2.listen(QHostAddress::LocalHost, first + 1));
    LecternServer server(shortLimits());
    const std::optional<QString> message = server.start(first, 2);
    QVERIFY(message);
    QVERIFY2(message->contains(QString::number(first)) && message->contains(QString::number(first + 1)),
             qPrintable(*message));
    // After a failed start the server must look as if it had never started: not listening, port 0
    // and no path to show.
    QVERIFY(!server.isListening());
    QCOMPARE(server.port(), quint16(0));
    QCOMPARE(server.viewPath(), QString());
}

void TestLecternHttp::stopClosesEverything() {
    const auto server = startServer();
    QVERIFY(server);
    const quint16 port = server->port();
    Page page;
    QVERIFY(page.open(port, QString::fromLatin1(withKey(server->keys().control, "socket"))));
    QTcpSocket http;
    http.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(http.waitForConnected(deadlineMs));
    QTRY_COMPARE_WITH_TIMEOUT(server->deviceCount(), 1, deadlineMs);
    QSignalSpy devices(server.get(), &LecternServer::devicesChanged);

    server->stop();
    QVERIFY(!server->isListening());
    QCOMPARE(server->deviceCount(), 0);
    QCOMPARE(devices.size(), 1);
    QCOMPARE(server->controlPath(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(page.closed(), deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(http.state(), QAbstractSocket::UnconnectedState, deadlineMs);

    QTcpSocket late;
    QSignalSpy errors(&late, &QTcpSocket::errorOccurred);
    late.connectToHost(QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, deadlineMs);
    QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);
}

// Creates a QCoreApplication, enough for sockets, timers and translations, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestLecternHttp)
#include "tst_lectern_http.moc"
