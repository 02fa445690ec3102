// The platform pieces the windows stand on: the timer component, spin edit parsing, the error
// box, and the shape control's and the progress bar's painting.

#include "platform/error_box.h"
#include "platform/platform_timer.h"
#include "platform/progress_bar.h"
#include "platform/shape.h"
#include "platform/spin_edit.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void timerEnabledFromDisabledStartsAFreshPeriod();
    void timerEnabledAgainKeepsItsRhythm();
    void timerDisabledDeliversNothing();
    void spinEditReadsText_data();
    void spinEditReadsText();
    void spinEditTypedBeyondLimitBecomesTheLimit();
    void errorBoxText_data();
    void errorBoxText();
    void errorInAHandlerShowsTheErrorBoxAndGoesOn();
    void armedHatchLeavesTheBackgroundShowing();
    void rectangleOfOnePixelIsAPlainRule();
    void progressBarOnScreenFollowsItsPosition();
};

void TestPlatform::timerEnabledFromDisabledStartsAFreshPeriod() {
    PlatformTimer timer;
    timer.setInterval(200);
    QSignalSpy ticks(&timer, &PlatformTimer::tick);
    QElapsedTimer since;
    timer.setEnabled(true);
    since.start();
    QVERIFY(ticks.wait(1000));
    // The first tick comes one interval after enabling, not at once.
    QVERIFY2(since.elapsed() >= 190, qPrintable(QString::number(since.elapsed())));
}

void TestPlatform::timerEnabledAgainKeepsItsRhythm() {
    PlatformTimer timer;
    timer.setInterval(200);
    QElapsedTimer since;
    QList<qint64> tickTimes;
    connect(&timer, &PlatformTimer::tick, this, [&] { tickTimes.append(since.elapsed()); });
    timer.setEnabled(true);
    since.start();
    QTest::qWait(120); // part-way through the first period
    const qint64 enabledAgain = since.elapsed();
    timer.setEnabled(true); // already enabled: changes nothing
    QTRY_VERIFY_WITH_TIMEOUT(tickTimes.size() >= 3, 5000);
    // The ticks keep the rhythm of the first enabling: tick n comes n × 200 ms after it, late by
    // no more than a busy machine's delay, whereas a fresh period would put every tick
    // (enabledAgain mod 200) ms later. A tick is never early, so the least lateness tells them
    // apart even when each tick is late by a different amount.
    qint64 leastLateness = std::numeric_limits<qint64>::max();
    for (qsizetype n = 0; n < tickTimes.size(); ++n)
        leastLateness = qMin(leastLateness, tickTimes[n] - 200 * (n + 1));
    const qint64 freshPeriodLateness = enabledAgain % 200;
    QStringList shown;
    for (const qint64 at : std::as_const(tickTimes))
        shown.append(QString::number(at));
    QVERIFY2(leastLateness >= -5 && leastLateness < qMax<qint64>(freshPeriodLateness / 2, 5),
             qPrintable(QStringLiteral("enabled again at %1 ms, ticks at %2 ms")
                            .arg(enabledAgain)
                            .arg(shown.join(u','))));
}

void TestPlatform::timerDisabledDeliversNothing() {
    PlatformTimer timer;
    timer.setInterval(50);
    QSignalSpy ticks(&timer, &PlatformTimer::tick);
    QVERIFY(!timer.fire());
    timer.setEnabled(true);
    QVERIFY(timer.fire());
    timer.setEnabled(false);
    timer.setEnabled(false);
    QTest::qWait(150); // three periods in which no tick may come: the time is what is tested
    QCOMPARE(ticks.count(), 1);
}

void TestPlatform::spinEditReadsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << "42" << 0 << 60 << 42;
    QTest::newRow("blanks around") << " 7 " << 0 << 60 << 7;
    QTest::newRow("beyond the maximum") << "500" << 0 << 60 << 60;
    QTest::newRow("below the minimum") << "-3" << 0 << 60 << 0;
    QTest::newRow("not a number") << "abc" << 0 << 60 << 0;
    QTest::newRow("empty") << "" << 0 << 60 << 0;
    QTest::newRow("number with text") << "12x" << 0 << 60 << 0;
    QTest::newRow("too many digits") << "99999999999999999999999" << 0 << 60 << 60;
    // Found by fuzzing: the conversion underneath stopped at a NUL and read the digits before it.
    const QChar nul(0);
    QTest::newRow("digits, NUL, digits")
        << QStringLiteral("12") + nul + QStringLiteral("34") << -100 << 100 << 0;
    QTest::newRow("negative number, NUL, text")
        << QStringLiteral("-2") + nul + QStringLiteral("x") << -100 << 100 << 0;
    QTest::newRow("number, NUL") << QStringLiteral("7") + nul << -100 << 100 << 0;
    QTest::newRow("NUL, number") << nul + QStringLiteral("7") << -100 << 100 << 0;
    // Found by fuzzing: no-break spaces around a number still count as blanks.
    QTest::newRow("number between no-break spaces") << QStringLiteral("\u00a05\u00a0") << -100 << 100 << 5;
}

void TestPlatform::spinEditReadsText() {
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(spinEditValueFromText(text, minimum, maximum), expected);
}

void TestPlatform::spinEditTypedBeyondLimitBecomesTheLimit() {
    SpinEdit spin;
    spin.setRange(0, 120);
    spin.setValue(5);
    spin.show();
    spin.setFocus();
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("999"));
    QCOMPARE(spin.value(), 120);
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("zz"));
    QCOMPARE(spin.value(), 0);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.value(), 1);
}

void TestPlatform::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Not enough timers available"
                            << "Not enough timers available.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    QTest::newRow("full stop") << "Stopped."
                               << "Stopped.";
    QTest::newRow("quote sorts before the full stop") << "Cannot create file \"x\""
                                                      << "Cannot create file \"x\"";
    QTest::newRow("closing bracket") << "(cause)"
                                     << "(cause)";
    QTest::newRow("slash sorts after") << "path/"
                                       << "path/.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ideographic full stop")
        << QStringLiteral("\u4fdd\u5b58\u3067\u304d\u307e\u305b\u3093\u3002")
        << QStringLiteral("\u4fdd\u5b58\u3067\u304d\u307e\u305b\u3093\u3002");
    QTest::newRow("full-width question mark")
        << QStringLiteral("\u4e3a\u4ec0\u4e48\uff1f") << QStringLiteral("\u4e3a\u4ec0\u4e48\uff1f");
    QTest::newRow("Arabic question mark") << QStringLiteral("\u0644\u0645\u0627\u0630\u0627\u061f")
                                          << QStringLiteral("\u0644\u0645\u0627\u0630\u0627\u061f");
    QTest::newRow("Arabic letter") << QStringLiteral("\u062e\u0637\u0623")
                                   << QStringLiteral("\u062e\u0637\u0623.");
}

void TestPlatform::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(::errorBoxText(message), shown);
}

void TestPlatform::errorInAHandlerShowsTheErrorBoxAndGoesOn() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    // Without an error nothing is shown and the handler goes on; with one, it ends after the box.
    QVERIFY(!showErrorBoxIfAny(std::nullopt));
    QVERIFY(title.isEmpty());
    QVERIFY(showErrorBoxIfAny(QStringLiteral("Stream write error")));
    QCOMPARE(title, QStringLiteral("Lecternlamp"));
    QCOMPARE(text, QStringLiteral("Stream write error."));
    QCOMPARE(icon, QMessageBox::Critical);
}

void TestPlatform::armedHatchLeavesTheBackgroundShowing() {
    QWidget panel;
    panel.setFixedSize(60, 40);
    QPalette p = panel.palette();
    p.setColor(QPalette::Window, Qt::black);
    panel.setPalette(p);
    panel.setAutoFillBackground(true);
    Shape lamp(Shape::Kind::Circle, &panel);
    lamp.setGeometry(0, 0, 60, 40);
    lamp.setBrushColor(QColor(0, 128, 0));
    lamp.setBrushStyle(Qt::BDiagPattern);
    const QImage image = panel.grab().toImage();
    int black = 0, green = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x) {
            const QColor c = image.pixelColor(x, y);
            black += c == QColor(Qt::black);
            green += c == QColor(0, 128, 0);
        }
    // One line in every 8: about an eighth of the inside is green, the rest the panel's black.
    QVERIFY2(green > 20 && green < 100, qPrintable(QString::number(green)));
    QVERIFY(black > 300);
    // Lines rise from lower left to upper right.
    QPoint first;
    for (int x = 20; x < 40 && first.isNull(); ++x)
        if (image.pixelColor(x, 20) == QColor(0, 128, 0))
            first = QPoint(x, 20);
    QVERIFY(!first.isNull());
    QCOMPARE(image.pixelColor(first.x() + 1, 19), QColor(0, 128, 0));
}

void TestPlatform::rectangleOfOnePixelIsAPlainRule() {
    QWidget back;
    back.setFixedSize(20, 5);
    Shape rule(Shape::Kind::Rectangle, &back);
    rule.setGeometry(2, 2, 16, 1);
    const QImage image = back.grab().toImage();
    for (int x = 2; x < 18; ++x)
        QCOMPARE(image.pixelColor(x, 2), QColor(Qt::black));
    rule.resize(16, 0);
    QCOMPARE(back.grab().toImage().pixelColor(5, 2), back.palette().color(QPalette::Window));
}

// What the window shows, not a fresh rendering: the bar repaints only the part of it that changed.
void TestPlatform::progressBarOnScreenFollowsItsPosition() {
    QWidget window;
    window.resize(120, 30);
    auto* bar = new ProgressBar(&window);
    bar->setGeometry(0, 0, 102, 20); // a groove of 100 pixels inside a one-pixel frame
    bar->setBarRange(0, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int position : {3, 7, 7, 12, 10, 0, 1, -4}) {
        bar->setPosition(position);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const int filled = 10 * qBound(0, position, 10);
        for (int x = 0; x < 100; ++x)
            QVERIFY2((shown.pixelColor(1 + x, 10) == QColor(0, 0, 255)) == (x < filled),
                     qPrintable(QStringLiteral("position %1, pixel %2").arg(position).arg(x)));
    }
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
