// The lectern page's plugin as the program loads it from the build's plugins/ folder: it serves,
// stops, draws QR codes a reader decodes, and names this machine's addresses as a URL takes them.
#include "lectern_page/lectern_service.h"
#include "support/lectern_client.h"
#include "support/skip_or_fail.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace lectern_test;
using namespace Qt::StringLiterals;

// Drives the lectern service through its plugin interface, as the loaded library hands it out. Qt
// Test calls initTestCase first, and a failure there keeps the other tests from running; they all
// use the one object it leaves in m_service. servesAndStops runs a real server on a local port
// with a test client and leaves it stopped. The QR code and address tests then call the same
// object with no server running.
class TestLecternPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void servesAndStops();
    void drawsQrCodesThatReadBack_data();
    void drawsQrCodesThatReadBack();
    void drawsNothingForTooLongAText();
    void namesAddressesAsUrlsTakeThem();

private:
    // Set once by initTestCase and not deleted here: the instance belongs to the loaded library.
    LecternService* m_service = nullptr;
};

void TestLecternPlugin::initTestCase() {
    // build/tests/tst_lectern_plugin beside build/plugins/lectern.so
    const QString path = QCoreApplication::applicationDirPath() + u"/../plugins/lectern.so"_s;
    // The test object owns the loader, so it lives as long as the tests do.
    auto* loader = new QPluginLoader(path, this);
    QVERIFY2(loader->load(), qPrintable(loader->errorString()));
    // The cast gives null when the library's instance does not provide LecternService, which the
    // next check catches before any test uses it.
    m_service = qobject_cast<LecternService*>(loader->instance());
    QVERIFY(m_service);
}

void TestLecternPlugin::servesAndStops() {
    QCOMPARE(m_service->isListening(), false);
    QCOMPARE(m_service->viewPath(), QString());
    const quint16 port = freePorts(1);
    QVERIFY(port);
    int changes = 0;
    QList<int> keys;
    // A program whose modal window waits: the keys come through and are refused.
    const auto refuse = [&keys](int key) -> std::optional<LecternService::CommandRefusal> {
        // The key is noted before the refusal goes back, so `keys` proves that the command reached
        // the program although the client is told no.
        keys.append(key);
        return LecternService::CommandRefusal{u"busy"_s, u"Waiting"_s};
    };
    // An empty result means the start succeeded. Both callbacks hold references to this test's
    // locals, so they must not be called once it has returned.
    QCOMPARE(m_service->start(port, 1, {refuse, [&changes] { ++changes; }}), std::nullopt);
    QVERIFY(m_service->isListening());
    QCOMPARE(m_service->port(), port);

    // A key of 16 bytes is 128 bits; at 6 bits a character that takes 22 characters.
    const QRegularExpression viewOrOverlay(u"^/([A-Za-z0-9_-]{22})/(view|overlay)$"_s);
    const QRegularExpression control(u"^/([A-Za-z0-9_-]{22})/control$"_s);
    const auto view = viewOrOverlay.match(m_service->viewPath());
    const auto overlay = viewOrOverlay.match(m_service->overlayPath());
    const auto controlPage = control.match(m_service->controlPath());
    QVERIFY2(view.hasMatch() && view.captured(2) == u"view"_s, qPrintable(m_service->viewPath()));
    QVERIFY2(overlay.hasMatch() && overlay.captured(2) == u"overlay"_s, qPrintable(m_service->overlayPath()));
    QVERIFY2(controlPage.hasMatch(), qPrintable(m_service->controlPath()));
    QCOMPARE(overlay.captured(1), view.captured(1));
    // View and overlay share a key while control has its own, so knowing a view address does not
    // give away the control address.
    QVERIFY(controlPage.captured(1) != view.captured(1));

    QCOMPARE(get(port, m_service->viewPath().toLatin1()).status, 200);
    QCOMPARE(get(port, m_service->controlPath().toLatin1()).status, 200);
    const HttpReply refused = exchange(port, "POST /" + controlPage.captured(1).toLatin1() +
                                                 "/command/start-stop HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QCOMPARE(refused.status, 409);
    // Compared byte for byte, so the order of the fields and the missing spaces count too.
    QCOMPARE(refused.body, QByteArray(R"({"error":"busy","ok":false,"reason":"Waiting"})"));
    QCOMPARE(keys, QList<int>({Qt::Key_F1}));
    Page page;
    QVERIFY(page.open(port, u'/' + view.captured(1) + u"/socket"_s));
    // The service may count the socket a little after the client has opened it, so the count is
    // polled. The one change noted by then is this device: the page loads and the command before
    // it caused none.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->deviceCount(), 1, deadlineMs);
    QCOMPARE(changes, 1);
    m_service->publish(R"({"type":"state","clock":"0 : 01"})");
    QVERIFY(page.waitFor(u"state"_s));

    // A new start makes new secrets: the old addresses are refused.
    const QString oldView = m_service->viewPath();
    // Started again without a stop, on the same port and with no callbacks.
    QCOMPARE(m_service->start(port, 1, {}), std::nullopt);
    QVERIFY(m_service->viewPath() != oldView);
    // 403 shows a server that answers but no longer knows the key; after the stop below the same
    // request gets no answer, which the client gives as 0.
    QCOMPARE(get(port, oldView.toLatin1()).status, 403);
    QCOMPARE(changes, 2);

    m_service->stop();
    QVERIFY(!m_service->isListening());
    QCOMPARE(m_service->controlPath(), QString());
    QCOMPARE(m_service->deviceCount(), 0);
    QCOMPARE(get(port, oldView.toLatin1()).status, 0);
}

void TestLecternPlugin::drawsQrCodesThatReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a view page") << u"http://192.168.1.20:8457/q0X3vZr7Yb9kFhT2mN4cLw/view"_s;
    QTest::newRow("an IPv6 control page") << u"http://[2001:db8::1]:8461/Ab_9-zzzzzzzzzzzzzzzzz/control"_s;
    QTest::newRow("beyond ASCII") << u"Pult · Ansicht"_s;
}

void TestLecternPlugin::drawsQrCodesThatReadBack() {
    QFETCH(QString, text);
    const QImage code = m_service->qrCode(text);
    QVERIFY(!code.isNull());
    // The picture has one pixel per module: version 1 has 21 modules and 8 white ones, so it is 29
    // wide, and 29 - 8 - 17 = 4 divides by 4.
    QCOMPARE(code.width(), code.height());
    // A version's side is 17 + 4 × version modules, plus 4 white ones on each side.
    QCOMPARE((code.width() - 8 - 17) % 4, 0);
    for (int i = 0; i < code.width(); ++i)
        for (int edge = 0; edge < 4; ++edge) {
            QCOMPARE(code.pixelColor(i, edge), QColor(Qt::white));
            QCOMPARE(code.pixelColor(edge, i), QColor(Qt::white));
            QCOMPARE(code.pixelColor(i, code.height() - 1 - edge), QColor(Qt::white));
            QCOMPARE(code.pixelColor(code.width() - 1 - edge, i), QColor(Qt::white));
        }
    // The finder pattern's dark corner, just inside the quiet zone.
    QCOMPARE(code.pixelColor(4, 4), QColor(Qt::black));

    const QString reader = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (reader.isEmpty())
        skipOrFailInCi("zbarimg (zbar-tools) to read the code back");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"code.png"_s);
    // Enlarged eight times without smoothing, so that 29 pixels become 232 and the modules keep
    // hard edges for the reader.
    QVERIFY(code.scaled(code.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file));
    QProcess zbar;
    zbar.start(reader, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, file});
    QVERIFY(zbar.waitForFinished(20'000));
    QCOMPARE(zbar.exitCode(), 0);
    QByteArray read = zbar.readAllStandardOutput();
    // The reader may end its output with a line break that is not part of the text.
    if (read.endsWith('\n'))
        read.chop(1);
    QCOMPARE(QString::fromUtf8(read), text);
}

void TestLecternPlugin::drawsNothingForTooLongAText() {
    // A QR code holds at most 2,953 such letters, so 3,000 cannot fit. The 2,000 that do fit show
    // that the length is what leaves the picture empty.
    QVERIFY(m_service->qrCode(QString(3000, u'a')).isNull());
    QVERIFY(!m_service->qrCode(QString(2000, u'a')).isNull());
}

void TestLecternPlugin::namesAddressesAsUrlsTakeThem() {
    // The server listens on IPv4 alone: only addresses a page can load from are offered.
    const QStringList addresses = m_service->networkAddresses();
    for (const QString& address : addresses) {
        // Text that is no address gives a host without a protocol, so it fails the IPv4 check as
        // well. A machine without a network may offer an empty list, which passes.
        const QHostAddress host(address);
        QVERIFY2(host.protocol() == QAbstractSocket::IPv4Protocol, qPrintable(address));
        QVERIFY2(!host.isLoopback(), qPrintable(address));
    }
    // The set drops duplicates, so equal sizes mean that no address is listed twice.
    QCOMPARE(addresses.size(), QSet<QString>(addresses.begin(), addresses.end()).size());
}

QTEST_GUILESS_MAIN(TestLecternPlugin)
#include "tst_lectern_plugin.moc"
