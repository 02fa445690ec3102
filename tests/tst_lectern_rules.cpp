// The rules of the lectern page's server that need no network: which answer a request gets, the
// run's secrets, what counts as a command, and when a command runs.
#include "lectern_page/server/lectern_command.h"
#include "lectern_page/server/lectern_command_guard.h"
#include "lectern_page/server/lectern_connection_gate.h"
#include "lectern_page/server/lectern_host_rules.h"
#include "lectern_page/server/lectern_router.h"
#include "lectern_page/server/lectern_secrets.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = LecternRoute::Answer;
// Checks the server's decisions as plain calls, with no socket open and with the time passed in as
// a number. Most tests are tables: Qt Test runs the _data function first, then the test of that
// name once for each row, which fetches its columns by name. The declarations here let the route's
// enums be such columns. The guard and gate tests are sequences instead, where each call depends
// on what the earlier ones left behind. The tests share only the two fixed keys, so they can run
// in any order.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(LecternRole)
Q_DECLARE_METATYPE(LecternMethod)

class TestLecternRules : public QObject {
    Q_OBJECT

private slots:
    void routesRequests_data();
    void routesRequests();
    void contentTypesNameTheCharset_data();
    void contentTypesNameTheCharset();
    void secretsAreFreshUrlSafeAndSixteenBytes();
    void secretsCompareWholly_data();
    void secretsCompareWholly();
    void readsCommands_data();
    void readsCommands();
    void readsMessageCommands_data();
    void readsMessageCommands();
    void readsMessageBodies_data();
    void readsMessageBodies();
    void repeatedIdsRunOnce();
    void rateAllowsABurstThenFivePerSecond();
    void remembersTheLast256Ids();
    void hostsAreThisServersOwn_data();
    void hostsAreThisServersOwn();
    void socketsComeFromTheirOwnPage_data();
    void socketsComeFromTheirOwnPage();
    void connectionsHaveASharePerAddressAndTheMachineRoomOfItsOwn();
};

namespace {
// The rows with wrong, short, long or encoded keys spell these out by hand with one change, so a
// new value here has to be carried over to them.
const QByteArray viewKey = "vvvvvvvvvvvvvvvvvvvvv1";
const QByteArray controlKey = "ccccccccccccccccccccc2";

// The router is given the names of the pages' files, not their contents, so the rows need no files
// on disk. Each call builds a new router.
LecternRouter router() {
    return LecternRouter({viewKey, controlKey}, {u"control.html"_s, u"lectern.css"_s, u"lectern.js"_s,
                                                 u"overlay.html"_s, u"view.html"_s, u"lamp.svg"_s});
}
} // namespace

// The rows fix the order of the checks: first the key, then a body, then the method. The role is
// what the key earned, so it stays View or Control when the request is refused for another reason,
// and is None only when the key is wrong or absent.
void TestLecternRules::routesRequests_data() {
    QTest::addColumn<LecternMethod>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("hasBody");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<LecternRole>("role");
    QTest::addColumn<QString>("file");

    const auto get = LecternMethod::Get;
    const auto view = LecternRole::View;
    const auto control = LecternRole::Control;
    const auto none = LecternRole::None;
    const QByteArray v = '/' + viewKey;
    const QByteArray c = '/' + controlKey;

    QTest::newRow("view page, view key")
        << get << v + "/view" << false << Answer::File << view << "view.html";
    // The control key opens the view page too, with the role still Control. The reverse is refused
    // in the "control page, view key" row below.
    QTest::newRow("view page, control key")
        << get << c + "/view" << false << Answer::File << control << "view.html";
    QTest::newRow("overlay") << get << v + "/overlay" << false << Answer::File << view << "overlay.html";
    QTest::newRow("control page, control key")
        << get << c + "/control" << false << Answer::File << control << "control.html";
    QTest::newRow("control page, view key")
        << get << v + "/control" << false << Answer::Forbidden << view << "";
    QTest::newRow("style") << get << v + "/lectern.css" << false << Answer::File << view << "lectern.css";
    QTest::newRow("script") << get << c + "/lectern.js" << false << Answer::File << control << "lectern.js";
    // A listed file that is not a page is served under its own name with either key.
    QTest::newRow("another file of the pages")
        << get << v + "/lamp.svg" << false << Answer::File << view << "lamp.svg";
    QTest::newRow("HEAD") << LecternMethod::Head << v + "/view" << false << Answer::File << view
                          << "view.html";
    // A socket has no file to send; the role is what tells the two kinds of client apart.
    QTest::newRow("socket, view key") << get << v + "/socket" << false << Answer::Socket << view << "";
    QTest::newRow("socket, control key") << get << c + "/socket" << false << Answer::Socket << control << "";

    QTest::newRow("no key") << get << QByteArray("/view") << false << Answer::Forbidden << none << "";
    QTest::newRow("root") << get << QByteArray("/") << false << Answer::Forbidden << none << "";
    QTest::newRow("empty path") << get << QByteArray() << false << Answer::Forbidden << none << "";
    QTest::newRow("no leading slash") << get << viewKey + "/view" << false << Answer::Forbidden << none << "";
    // The first part of this path is empty, and a valid key in the second place does not count.
    QTest::newRow("double slash") << get << "//" + viewKey + "/view" << false << Answer::Forbidden << none
                                  << "";
    QTest::newRow("wrong key, last character")
        << get << QByteArray("/vvvvvvvvvvvvvvvvvvvvv2/view") << false << Answer::Forbidden << none << "";
    QTest::newRow("wrong key, first character")
        << get << QByteArray("/wvvvvvvvvvvvvvvvvvvvv1/view") << false << Answer::Forbidden << none << "";
    // A proper prefix of the key and, in the next row, the key with one character more: both must
    // fail, so the lengths have to match as well as the characters.
    QTest::newRow("short key") << get << QByteArray("/vvvvvvvvvvvvvvvvvvvvv/view") << false
                               << Answer::Forbidden << none << "";
    QTest::newRow("long key") << get << QByteArray("/vvvvvvvvvvvvvvvvvvvvv1v/view") << false
                              << Answer::Forbidden << none << "";
    // %76 stands for "v", so decoding the path first would produce the valid key. The key is
    // compared as it was sent.
    QTest::newRow("key percent-encoded")
        << get << QByteArray("/%76vvvvvvvvvvvvvvvvvvvv1/view") << false << Answer::Forbidden << none << "";
    QTest::newRow("wrong key on a socket")
        << get << QByteArray("/ccccccccccccccccccccc1/socket") << false << Answer::Forbidden << none << "";
    // Forbidden rather than NotFound: without a key a client learns nothing about which paths
    // exist.
    QTest::newRow("wrong key on a bad page")
        << get << QByteArray("/x/../../etc/passwd") << false << Answer::Forbidden << none << "";

    QTest::newRow("key alone") << get << v << false << Answer::NotFound << view << "";
    QTest::newRow("key and slash") << get << v + "/" << false << Answer::NotFound << view << "";
    QTest::newRow("unknown page") << get << v + "/admin" << false << Answer::NotFound << view << "";
    // Pages answer to their short names only. Although view.html is in the router's list, asking
    // for it by file name finds nothing, unlike lectern.css.
    QTest::newRow("a page by its file name")
        << get << v + "/view.html" << false << Answer::NotFound << view << "";
    // NotFound here, where "/control" with the same key is Forbidden: the file name is no address
    // for either role.
    QTest::newRow("control page's file, view key")
        << get << v + "/control.html" << false << Answer::NotFound << view << "";
    QTest::newRow("below a page") << get << v + "/view/more" << false << Answer::NotFound << view << "";
    QTest::newRow("trailing slash") << get << v + "/view/" << false << Answer::NotFound << view << "";
    // The dots are not resolved. Resolving them would leave "/view" without a key, and the answer
    // would be Forbidden with no role.
    QTest::newRow("up a folder") << get << v + "/../view" << false << Answer::NotFound << view << "";
    QTest::newRow("page's case") << get << v + "/View" << false << Answer::NotFound << view << "";

    // Key and page are both right in this row, so the method alone causes the refusal.
    QTest::newRow("POST") << LecternMethod::Other << c + "/control" << false << Answer::MethodNotAllowed
                          << control << "";
    QTest::newRow("POST, wrong key") << LecternMethod::Other << QByteArray("/nokey/control") << false
                                     << Answer::Forbidden << none << "";
    QTest::newRow("GET with a body") << get << v + "/view" << true << Answer::PayloadTooLarge << view << "";
    // Both the method and the body are wrong here, and the body decides the answer. In the next
    // row the key decides before the body does.
    QTest::newRow("PUT with a body") << LecternMethod::Other << c + "/socket" << true
                                     << Answer::PayloadTooLarge << control << "";
    QTest::newRow("body, wrong key") << get << QByteArray("/nokey/view") << true << Answer::Forbidden << none
                                     << "";
}

void TestLecternRules::routesRequests() {
    QFETCH(LecternMethod, method);
    QFETCH(QByteArray, path);
    QFETCH(bool, hasBody);
    QFETCH(Answer, answer);
    QFETCH(LecternRole, role);
    QFETCH(QString, file);

    const LecternRoute route = router().route(method, path, hasBody);
    QCOMPARE(route.answer, answer);
    QCOMPARE(route.role, role);
    QCOMPARE(route.file, file);
}

void TestLecternRules::contentTypesNameTheCharset_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("page") << "view.html" << QByteArray("text/html; charset=utf-8");
    QTest::newRow("style") << "lectern.css" << QByteArray("text/css; charset=utf-8");
    QTest::newRow("script") << "lectern.js" << QByteArray("text/javascript; charset=utf-8");
    // SVG is text, so it names its charset like the pages do; the PNG in the next row is binary
    // and has none.
    QTest::newRow("drawing") << "lamp.svg" << QByteArray("image/svg+xml; charset=utf-8");
    QTest::newRow("picture") << "icon.png" << QByteArray("image/png");
    // An ending that is not known falls back to plain bytes. Neither this file nor icon.png is in
    // the router's list: the type comes from the name alone.
    QTest::newRow("unknown") << "lamp.dat" << QByteArray("application/octet-stream");
}

void TestLecternRules::contentTypesNameTheCharset() {
    QFETCH(QString, file);
    QFETCH(QByteArray, type);
    QCOMPARE(LecternRouter::contentType(file), type);
}

void TestLecternRules::secretsAreFreshUrlSafeAndSixteenBytes() {
    const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]{22}$"));
    QSet<QByteArray> seen;
    for (int i = 0; i < 100; ++i) {
        const LecternKeys keys = LecternKeys::generate();
        for (const QByteArray& key : {keys.view, keys.control}) {
            QVERIFY2(urlSafe.match(QString::fromLatin1(key)).hasMatch(), key.constData());
            // Without the abort option Qt skips characters it cannot decode, and a malformed key
            // could still seem to decode.
            const auto decoded = QByteArray::fromBase64Encoding(
                key, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
            QVERIFY(decoded);
            // The 22 characters carry 132 bits: 16 bytes and 4 bits left over.
            QCOMPARE(decoded.decoded.size(), 16);
            seen.insert(key);
        }
    }
    // 100 rounds of two keys each. The set would be smaller if a round gave both roles the same
    // key or if a later round repeated an earlier one.
    QCOMPARE(seen.size(), 200);
}

void TestLecternRules::secretsCompareWholly_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QByteArray("abcdefgh") << QByteArray("abcdefgh") << true;
    QTest::newRow("last differs") << QByteArray("abcdefgi") << QByteArray("abcdefgh") << false;
    QTest::newRow("first differs") << QByteArray("bbcdefgh") << QByteArray("abcdefgh") << false;
    // A comparison that stopped at the end of the given value would accept this prefix, and also
    // the empty value below, where there is nothing left to differ.
    QTest::newRow("prefix") << QByteArray("abcdefg") << QByteArray("abcdefgh") << false;
    QTest::newRow("longer") << QByteArray("abcdefghi") << QByteArray("abcdefgh") << false;
    QTest::newRow("empty") << QByteArray() << QByteArray("abcdefgh") << false;
    QTest::newRow("case") << QByteArray("ABCDEFGH") << QByteArray("abcdefgh") << false;
}

void TestLecternRules::secretsCompareWholly() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, secret);
    QFETCH(bool, equal);
    QCOMPARE(secretsEqual(given, secret), equal);
}

void TestLecternRules::readsCommands_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("isCommand");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("key");

    QTest::newRow("start-stop") << QByteArray(R"({"id":"tap-0001","command":"start-stop"})") << true
                                << "tap-0001" << int(Qt::Key_F1);
    // The fields may come in either order, and the next row adds white space around and between
    // them.
    QTest::newRow("reset") << QByteArray(R"({"command":"reset","id":"A_b-9zzzz"})") << true << "A_b-9zzzz"
                           << int(Qt::Key_F2);
    QTest::newRow("countdown") << QByteArray(R"( {"id":"12345678", "command":"countdown"} )") << true
                               << "12345678" << int(Qt::Key_F3);
    QTest::newRow("next-range") << QByteArray(R"({"id":"abcdefgh","command":"next-range"})") << true
                                << "abcdefgh" << int(Qt::Key_F4);
    // An id has 8 to 64 characters. "abcdefgh" is the shortest that passes and this one the
    // longest; the junk rows for 7 and 65 lie just outside.
    const QString longest(64, u'x');
    QTest::newRow("id of 64") << (R"({"id":")" + longest.toLatin1() + R"(","command":"reset"})") << true
                              << longest << int(Qt::Key_F2);

    // Adds a row that must give no command. Its id and key are fillers, which the test does not
    // compare when there is no command.
    const auto junk = [](const char* name, const QByteArray& message) {
        QTest::newRow(name) << message << false << QString() << 0;
    };
    junk("id of 7", R"({"id":"abcdefg","command":"reset"})");
    junk("id of 65", R"({"id":")" + QByteArray(65, 'x') + R"(","command":"reset"})");
    junk("id with a space", R"({"id":"abcd efgh","command":"reset"})");
    junk("id with a dot", R"({"id":"abcd.efgh","command":"reset"})");
    // This is valid UTF-8 and valid JSON, so it is the id's alphabet that refuses it.
    junk("id with a letter beyond ASCII", R"({"id":"abcdéfgh","command":"reset"})");
    junk("id as a number", R"({"id":12345678,"command":"reset"})");
    junk("no id", R"({"command":"reset"})");
    junk("no command", R"({"id":"abcdefgh"})");
    // Commands have names of their own; the name of the key they stand for is not one of them.
    junk("unknown command", R"({"id":"abcdefgh","command":"F1"})");
    junk("command's case", R"({"id":"abcdefgh","command":"Reset"})");
    junk("command as a number", R"({"id":"abcdefgh","command":1})");
    // A field beyond those the command takes refuses the whole message instead of being ignored.
    junk("more fields", R"({"id":"abcdefgh","command":"reset","type":"command"})");
    junk("array", R"([{"id":"abcdefgh","command":"reset"}])");
    junk("text", "reset");
    junk("empty", "");
    junk("null", "null");
    junk("cut short", R"({"id":"abcdefgh","command":"reset")");
    junk("trailing junk", R"({"id":"abcdefgh","command":"reset"}x)");
    // The byte 0xFF never occurs in UTF-8, so this fails whatever the command's name would have
    // been.
    junk("not UTF-8", "{\"id\":\"abcdefgh\",\"command\":\"res\xff\"}");
    // The message's commands: their fields are read, what they may show is the program's to say.
    junk("message without a field", R"({"id":"abcdefgh","command":"message"})");
    junk("message with both fields", R"({"id":"abcdefgh","command":"message","ready":"time","text":"Time"})");
    junk("message's text as a number", R"({"id":"abcdefgh","command":"message","text":5})");
    junk("message with another field", R"({"id":"abcdefgh","command":"message","colour":"red"})");
    // A text belongs to "message" alone: the commands for keys refuse it, and so does
    // clear-message in the next row.
    junk("a key's command with a text", R"({"id":"abcdefgh","command":"reset","text":"x"})");
    junk("clear-message with a text", R"({"id":"abcdefgh","command":"clear-message","text":"x"})");
}

void TestLecternRules::readsMessageCommands_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("text");
    // The kind travels as an int because it is not declared as a column type above.
    const int message = int(LecternCommand::Kind::Message);
    QTest::newRow("ready") << QByteArray(R"({"id":"tap-0001","command":"message","ready":"wrap-up"})")
                           << message << u"wrap-up"_s << QString();
    // Markup is neither refused nor escaped at this stage: the text comes out exactly as it was
    // sent.
    QTest::newRow("text") << QByteArray(
                                 R"({"text":"<script>x</script>","command":"message","id":"tap-0001"})")
                          << message << QString() << u"<script>x</script>"_s;
    // In the raw string the \n is two characters, a JSON escape; reading turns it into one real
    // line break, as the expected text has it.
    QTest::newRow("text with a line break, read")
        << QByteArray(R"({"id":"tap-0001","command":"message","text":"a\nb"})") << message << QString()
        << u"a\nb"_s;
    QTest::newRow("clear-message") << QByteArray(R"({"id":"tap-0001","command":"clear-message"})")
                                   << int(LecternCommand::Kind::ClearMessage) << QString() << QString();
}

void TestLecternRules::readsMessageCommands() {
    QFETCH(QByteArray, message);
    QFETCH(int, kind);
    QFETCH(QString, ready);
    QFETCH(QString, text);
    const std::optional<LecternCommand> command = parseLecternCommand(message);
    QVERIFY(command);
    // The id is fixed here instead of in a column, so new rows must use the same one.
    QCOMPARE(command->id, u"tap-0001"_s);
    QCOMPARE(int(command->kind), kind);
    QCOMPARE(command->ready, ready);
    QCOMPARE(command->text, text);
    // Zero is no key: a message command carries its words in `ready` or `text` instead.
    QCOMPARE(command->key, 0);
}

void TestLecternRules::readsMessageBodies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("text");
    QTest::newRow("ready") << QByteArray(R"({"ready":"time"})") << true << u"time"_s << QString();
    QTest::newRow("text") << QByteArray(R"( {"text":"Plus fort"} )") << true << QString() << u"Plus fort"_s;
    // An empty text still counts as read. That differs from an empty body, in the next row, which
    // gives no request at all.
    QTest::newRow("empty text") << QByteArray(R"({"text":""})") << true << QString() << QString();
    QTest::newRow("none") << QByteArray() << false << QString() << QString();
    QTest::newRow("plain text") << QByteArray("Time") << false << QString() << QString();
    QTest::newRow("both") << QByteArray(R"({"ready":"time","text":"Time"})") << false << QString()
                          << QString();
    // A body holds either `ready` or `text` and nothing else. The id that a command message must
    // have is refused here.
    QTest::newRow("an id besides") << QByteArray(R"({"id":"abcdefgh","text":"Time"})") << false << QString()
                                   << QString();
    QTest::newRow("an array") << QByteArray(R"([{"text":"Time"}])") << false << QString() << QString();
    // The escape \xff ends before "m", which is no hex digit. A letter from a to f in that place
    // would be taken into the escape.
    QTest::newRow("not UTF-8") << QByteArray("{\"text\":\"Ti\xffme\"}") << false << QString() << QString();
}

void TestLecternRules::readsMessageBodies() {
    QFETCH(QByteArray, body);
    QFETCH(bool, read);
    QFETCH(QString, ready);
    QFETCH(QString, text);
    const std::optional<LecternMessageRequest> request = parseLecternMessageBody(body);
    QCOMPARE(request.has_value(), read);
    // Rows that must not be read stop here, so their last two columns are fillers.
    if (request)
        QCOMPARE(*request, (LecternMessageRequest{ready, text}));
}

void TestLecternRules::readsCommands() {
    QFETCH(QByteArray, message);
    QFETCH(bool, isCommand);
    QFETCH(QString, id);
    QFETCH(int, key);

    const std::optional<LecternCommand> command = parseLecternCommand(message);
    QCOMPARE(command.has_value(), isCommand);
    // A junk row is finished once the lack of a command is confirmed; there is no id or key to
    // compare.
    if (command) {
        QCOMPARE(command->id, id);
        QCOMPARE(command->key, key);
    }
}

void TestLecternRules::repeatedIdsRunOnce() {
    using Verdict = LecternCommandGuard::Verdict;
    // The guard remembers ids across connections, while each connection brings its own rate limit.
    // The last argument of admit is the time in milliseconds.
    LecternCommandGuard guard;
    LecternRateLimit first = LecternCommandGuard::connectionRate();
    LecternRateLimit second = LecternCommandGuard::connectionRate();
    QCOMPARE(guard.admit(u"tap-0001"_s, first, 0), Verdict::Run);
    QCOMPARE(guard.admit(u"tap-0001"_s, first, 5000), Verdict::Repeat);
    // A page that reconnected resends on a new connection.
    QCOMPARE(guard.admit(u"tap-0001"_s, second, 9000), Verdict::Repeat);
    // A new id runs on the second connection in the same millisecond as the repeat, so the refusal
    // above concerned the id and not the connection.
    QCOMPARE(guard.admit(u"tap-0002"_s, second, 9000), Verdict::Run);
}

void TestLecternRules::rateAllowsABurstThenFivePerSecond() {
    using Verdict = LecternCommandGuard::Verdict;
    LecternCommandGuard guard;
    LecternRateLimit rate = LecternCommandGuard::connectionRate();
    const qint64 start = 1'000'000;
    // Ten different ids at one moment use up the whole burst. They must differ, since a repeated
    // id would get Repeat and take no token.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(guard.admit(QStringLiteral("burst-%1").arg(i, 2, 10, QChar(u'0')), rate, start),
                 Verdict::Run);
    // An id refused for the rate is not remembered: the same id runs below once a token is back,
    // instead of being called a repeat.
    QCOMPARE(guard.admit(u"over-001"_s, rate, start), Verdict::Rate);
    // A repeat is told as such and takes nothing, even with no token left.
    QCOMPARE(guard.admit(u"burst-03"_s, rate, start), Verdict::Repeat);
    // One token every 200 ms.
    QCOMPARE(guard.admit(u"over-001"_s, rate, start + 199), Verdict::Rate);
    QCOMPARE(guard.admit(u"over-001"_s, rate, start + 200), Verdict::Run);
    // The single token that came back after 200 ms went to over-001, so nothing is left in the
    // same millisecond.
    QCOMPARE(guard.admit(u"over-002"_s, rate, start + 200), Verdict::Rate);
    // Another 400 ms bring two tokens: over-002 and over-003 run, and over-004 finds none.
    QCOMPARE(guard.admit(u"over-002"_s, rate, start + 600), Verdict::Run);
    QCOMPARE(guard.admit(u"over-003"_s, rate, start + 600), Verdict::Run);
    QCOMPARE(guard.admit(u"over-004"_s, rate, start + 600), Verdict::Rate);
    // A long pause gives the whole burst back, and no more.
    const qint64 later = start + 3'600'000;
    // An hour at five a second would be 18,000 tokens, but only ten ids run here and the eleventh
    // is refused.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(guard.admit(QStringLiteral("later-%1").arg(i, 2, 10, QChar(u'0')), rate, later),
                 Verdict::Run);
    QCOMPARE(guard.admit(u"later-10"_s, rate, later), Verdict::Rate);
    // A clock that steps back gives nothing.
    QCOMPARE(guard.admit(u"later-10"_s, rate, later - 10'000), Verdict::Rate);
}

void TestLecternRules::remembersTheLast256Ids() {
    using Verdict = LecternCommandGuard::Verdict;
    LecternCommandGuard guard;
    LecternRateLimit rate = LecternCommandGuard::connectionRate();
    const auto id = [](int i) { return QStringLiteral("id-%1").arg(i, 5, 10, QChar(u'0')); };
    qint64 now = 0;
    // One second between ids brings back five tokens for the one spent, so the rate never
    // interferes and only the memory for ids is tested.
    for (int i = 0; i < 257; ++i, now += 1000)
        QCOMPARE(guard.admit(id(i), rate, now), Verdict::Run);
    // The 257th pushed out the first; the second is still known.
    QCOMPARE(guard.admit(id(1), rate, now), Verdict::Repeat);
    QCOMPARE(guard.admit(id(256), rate, now), Verdict::Repeat);
    // Asked last because running it stores it again, which pushes out another id and could spoil
    // the two checks above.
    QCOMPARE(guard.admit(id(0), rate, now), Verdict::Run);
}

void TestLecternRules::hostsAreThisServersOwn_data() {
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("an offered address") << QByteArray("192.168.1.20:8457") << true;
    // The port may be left out, but one that is given must be the server's own: a bare colon, as
    // in "an empty port" below, is refused.
    QTest::newRow("without a port") << QByteArray("192.168.1.20") << true;
    QTest::newRow("another offered address") << QByteArray("10.0.0.7:8457") << true;
    // Loopback names are accepted although the test does not offer them in its list of addresses.
    QTest::newRow("loopback") << QByteArray("127.0.0.1:8457") << true;
    QTest::newRow("loopback, IPv6") << QByteArray("[::1]:8457") << true;
    QTest::newRow("localhost, any case") << QByteArray("LocalHost:8457") << true;
    QTest::newRow("spaces around") << QByteArray(" 192.168.1.20:8457 ") << true;
    QTest::newRow("another port") << QByteArray("192.168.1.20:8458") << false;
    QTest::newRow("a port of other digits") << QByteArray("192.168.1.20:08457x") << false;
    QTest::newRow("an empty port") << QByteArray("192.168.1.20:") << false;
    QTest::newRow("another address") << QByteArray("192.168.1.21:8457") << false;
    QTest::newRow("a name") << QByteArray("timer.example.org:8457") << false;
    // This row and the next hold an offered address as the end or the start of a longer name. Only
    // a match of the whole host may pass, not of a part.
    QTest::newRow("a name that ends in an address") << QByteArray("x.192.168.1.20:8457") << false;
    QTest::newRow("an address inside a name") << QByteArray("192.168.1.20.example.org") << false;
    // An IPv6 host needs its closing bracket, and after that only a colon and the port may follow,
    // as the next row shows.
    QTest::newRow("an unclosed bracket") << QByteArray("[::1:8457") << false;
    QTest::newRow("after the bracket, no colon") << QByteArray("[::1]8457") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestLecternRules::hostsAreThisServersOwn() {
    QFETCH(QByteArray, host);
    QFETCH(bool, allowed);
    QCOMPARE(lecternHostAllowed(host, 8457, {QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7")}),
             allowed);
}

void TestLecternRules::socketsComeFromTheirOwnPage_data() {
    QTest::addColumn<QByteArray>("origin"); // "-" for none sent
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the page's own") << QByteArray("http://192.168.1.20:8457") << true;
    QTest::newRow("its own, another case") << QByteArray("HTTP://192.168.1.20:8457") << true;
    QTest::newRow("none: no browser") << QByteArray("-") << true;
    QTest::newRow("another site") << QByteArray("http://timer.example.org") << false;
    QTest::newRow("another port") << QByteArray("http://192.168.1.20:8458") << false;
    QTest::newRow("over https") << QByteArray("https://192.168.1.20:8457") << false;
    // Browsers send the word "null" as the origin of a sandboxed page, so it is a real value and
    // not the same as sending none.
    QTest::newRow("a sandboxed page") << QByteArray("null") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestLecternRules::socketsComeFromTheirOwnPage() {
    QFETCH(QByteArray, origin);
    QFETCH(bool, allowed);
    // The flag says whether the header was sent at all. That keeps a missing origin, which is
    // allowed, apart from an empty one, which is refused. The last argument is the host that the
    // origin has to match.
    QCOMPARE(lecternOriginAllowed(origin, origin != "-", "192.168.1.20:8457"), allowed);
}

void TestLecternRules::connectionsHaveASharePerAddressAndTheMachineRoomOfItsOwn() {
    LecternLimits limits;
    // The network's connections share five places, with at most three for one address. The two
    // loopback places come on top, so seven can be open at once.
    limits.maxConnections = 5;
    limits.connectionsPerAddress = 3;
    limits.loopbackConnections = 2;
    LecternConnectionGate gate(limits);
    using Ticket = LecternConnectionGate::Ticket;
    // Each ticket stands for one connection, even where the address is the same. The first flag
    // marks the machine's own connections, as the loopback tickets below show.
    std::vector<Ticket> first(4, Ticket{"192.168.1.30", false, false});
    QVERIFY(gate.admit(first[0]) && gate.admit(first[1]) && gate.admit(first[2]));
    // Only three of the five network places are in use, so it is the limit per address that
    // refuses this one.
    QVERIFY(!gate.admit(first[3])); // the address's share is taken
    std::vector<Ticket> second(3, Ticket{"192.168.1.31", false, false});
    QVERIFY(gate.admit(second[0]) && gate.admit(second[1]));
    // This address holds two of its three places; what refuses it is the total, 3 + 2 = 5.
    QVERIFY(!gate.admit(second[2])); // the network's room is taken
    // The machine's own connections have their room still.
    std::vector<Ticket> own(3, Ticket{"127.0.0.1", true, false});
    // Admitted although the network's five places are full, since loopback connections are counted
    // apart.
    QVERIFY(gate.admit(own[0]) && gate.admit(own[1]));
    QVERIFY(!gate.admit(own[2]));
    QCOMPARE(gate.connectionCount(), 7);
    // Admitted twice counts once; a release gives the room back to anyone, once.
    QVERIFY(gate.admit(first[0]));
    QCOMPARE(gate.connectionCount(), 7);
    gate.release(first[0]);
    // The second release of the same ticket must change nothing; if it counted again, the next
    // check would find 5 and not 6.
    gate.release(first[0]);
    QCOMPARE(gate.connectionCount(), 6);
    // The freed place goes to the other address, which now holds three, and the network is back at
    // five.
    QVERIFY(gate.admit(second[2]));
    // The first address is down to two of its three places, so this refusal comes from the full
    // total. Releasing one more of its tickets below makes room on both counts.
    QVERIFY(!gate.admit(first[3]));
    gate.release(first[1]);
    QVERIFY(gate.admit(first[3]));
}

QTEST_GUILESS_MAIN(TestLecternRules)
#include "tst_lectern_rules.moc"
