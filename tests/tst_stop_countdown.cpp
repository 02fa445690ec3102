// Stopping and resetting the clock, and the count-down that starts it.

#include "support/lamp_looks.h"
#include "support/program_fixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Presses the form's buttons on a fake clock and checks how Stop, the count-down and Start act on
// each other. Timer1 drives the running clock and Timer2 the count-down, and both write the same
// clock text, so the checks pair that text with which timer is enabled. Stop goes by Timer1: while
// it runs the text freezes, otherwise the text returns to zero, and a count-down under way carries
// on in both cases. seconds() moves time and delivers the ticks, while clock.advanceMs() moves
// time alone, so a test can then fire one timer by hand and choose the order.
class TestStopCountDown : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stopFreezesThenResets();
    void stopWithinTheFirstSecondLeavesTheEarlierText();
    void stopAfterALampTestMakesTheLampsIdleSilently();
    void lampTestWorksDuringACountDown();
    void countDownTimeline();
    void cntDownAgainRestartsTheCount();
    void cntDownWhileRunningDoesNothing();
    void stopDuringACountDownResetsUntilTheNextNumber();
    void startDuringACountDownTimesTwice();
    void stopWhileTimingDuringACountDownKeepsCounting();
    void rangeChangedDuringACountDownIsTheOneStarted();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

// QtTest calls this before each test function, so no test inherits an enabled timer, a chosen
// range or played cues.
void TestStopCountDown::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestStopCountDown::cleanup() {
    // Assigning in init() alone would build the next fixture before the old one is destroyed; the
    // reset here keeps two programs from existing at once. It also runs after a test that a failed
    // check ended early.
    m_program.reset();
}

void TestStopCountDown::stopFreezesThenResets() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.StartB->click();
    // 245 s is 4 x 60 + 5, five seconds past the green threshold of 240, so there is a lit lamp
    // for Stop to put out.
    f.seconds(245);
    QCOMPARE(lampLooks(form), QStringLiteral("lit/armed/armed"));
    form.StopB->click();
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(form.Panel3->isEnabled());
    QCOMPARE(form.clockText(), QStringLiteral("04 : 05"));
    QVERIFY(!form.ProgressBar1->isVisibleTo(&form));
    QCOMPARE(form.ProgressBar1->position(), 245); // hidden, not moved
    QCOMPARE(lampLooks(form), QStringLiteral("idle/idle/idle"));
    QCOMPARE(form.Shape1->brushColor(), QColor(0, 128, 0));
    // The timing state stays for the recording.
    QCOMPARE(form.MinSecs, 240);
    QCOMPARE(form.MaxSecs, 360);
    // On a running clock these three seconds would bring the text to "04 : 08".
    f.seconds(3);
    QCOMPARE(form.clockText(), QStringLiteral("04 : 05"));
    // The clock is halted by now, so the same button resets the text instead of freezing it.
    form.StopB->click();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));
    // The one cue is green's from second 240; neither press of Stop adds another.
    QCOMPARE(f.cues.played, QStringList{u"1k"_s});
}

void TestStopCountDown::stopWithinTheFirstSecondLeavesTheEarlierText() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.StartB->click();
    f.seconds(7);
    form.StopB->click();
    form.StartB->click();
    // 600 ms is too short for a first tick, and Start leaves the text alone, so Stop freezes the 7
    // seconds of the earlier run.
    f.clock.advanceMs(600);
    form.StopB->click();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 07"));
    QVERIFY(!form.Timer1->enabled());
}

void TestStopCountDown::stopAfterALampTestMakesTheLampsIdleSilently() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    rightClick(form.Shape3, QPoint(120, 108));
    QCOMPARE(lampLooks(form), QStringLiteral("armed/armed/lit"));
    form.StopB->click();
    QCOMPARE(lampLooks(form), QStringLiteral("idle/idle/idle"));
    // Comparing the whole list shows that Stop added nothing to the lamp test's own cue.
    QCOMPARE(f.cues.played, QStringList{u"klaxon"_s});
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));
}

void TestStopCountDown::lampTestWorksDuringACountDown() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.CDown->click();
    f.seconds(3);
    // A count-down leaves Timer1 off, so the clock still counts as halted and the lamp test is
    // open.
    rightClick(form.Shape1, QPoint(120, 108));
    QCOMPARE(lampLooks(form), QStringLiteral("lit/armed/armed"));
    QCOMPARE(f.cues.played, QStringList{u"1k"_s});
    QVERIFY(form.Timer2->enabled());
}

void TestStopCountDown::countDownTimeline() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.CDown->click();
    QCOMPARE(form.CountDownValue, 11);
    QVERIFY(form.Timer2->enabled());
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00")); // the first number comes a second later
    QCOMPARE(lampLooks(form), QStringLiteral("idle/idle/idle"));
    const QStringList numbers = {u"10"_s, u"9"_s, u"8"_s, u"7"_s, u"6"_s, u"5"_s,
                                 u"4"_s,  u"3"_s, u"2"_s, u"1"_s, u"0"_s};
    // Each tick takes one off the value and shows the result: tick 1 turns 11 into 10, tick 11
    // turns 1 into 0. Starting the clock therefore takes one more tick, the twelfth.
    for (int tick = 1; tick <= 11; ++tick) {
        f.seconds(1);
        QCOMPARE(form.clockText(), numbers[tick - 1]);
        QCOMPARE(form.CountDownValue, 11 - tick);
        QVERIFY(!form.Timer1->enabled());
    }
    f.seconds(1); // tick 12: Start runs, the "0" stays until the clock's first tick
    QVERIFY(!form.Timer2->enabled());
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.clockText(), QStringLiteral("0"));
    QCOMPARE(lampLooks(form), QStringLiteral("armed/armed/armed"));
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 01"));
}

void TestStopCountDown::cntDownAgainRestartsTheCount() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.CDown->click();
    f.seconds(5);
    QCOMPARE(form.clockText(), QStringLiteral("6"));
    f.clock.advanceMs(300);
    form.CDown->click();
    QCOMPARE(form.CountDownValue, 11);
    // The next tick keeps the old rhythm and shows "10".
    f.clock.advanceMs(700);
    // Fired by hand because the tick is due 700 ms after the second press, when the old second is
    // full (300 + 700).
    form.Timer2->fire();
    QCOMPARE(form.clockText(), QStringLiteral("10"));
}

void TestStopCountDown::cntDownWhileRunningDoesNothing() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.StartB->click();
    f.seconds(2);
    form.CDown->click();
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.CountDownValue, 0);
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 03"));
}

void TestStopCountDown::stopDuringACountDownResetsUntilTheNextNumber() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.Recordtimes->setChecked(true);
    form.CDown->click();
    f.seconds(3);
    // The text is reset but the count is not: it stays at 11 - 3 = 8, so the next tick shows "7".
    form.StopB->click();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));
    QVERIFY(form.Timer2->enabled());
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("7"));
    // Seven of these seconds count from 7 down to 0, the eighth starts the clock and the ninth is
    // the clock's first tick.
    f.seconds(9);
    QVERIFY(form.Timer1->enabled()); // the count-down still starts the clock
}

void TestStopCountDown::startDuringACountDownTimesTwice() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.CDown->click();
    f.seconds(3);
    form.StartB->click();
    QVERIFY(form.Timer1->enabled() && form.Timer2->enabled());
    // Both write the clock text each second: the clock first, then the count-down number over it.
    f.clock.advanceMs(1000);
    form.Timer1->fire();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 01"));
    form.Timer2->fire();
    QCOMPARE(form.clockText(), QStringLiteral("7"));
    f.seconds(7); // down to "0"
    QCOMPARE(form.clockText(), QStringLiteral("0"));
    f.clock.advanceMs(1000);
    form.Timer2->fire(); // Start runs again: timing begins anew from this moment
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.StartTime, f.clock.localNow());
    // Timed from the first Start, the text would now be "00 : 10" (1 + 7 + 1 + 1 seconds).
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 01"));
}

void TestStopCountDown::stopWhileTimingDuringACountDownKeepsCounting() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.CDown->click();
    f.seconds(2);
    form.StartB->click();
    f.clock.advanceMs(1000);
    form.Timer1->fire();
    // Timer1 is running, so this press freezes "00 : 01" rather than resetting it. The third
    // count-down tick then writes 11 - 3 = 8 over the frozen text.
    form.StopB->click();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 01"));
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(form.Timer2->enabled());
    form.Timer2->fire();
    QCOMPARE(form.clockText(), QStringLiteral("8"));
}

void TestStopCountDown::rangeChangedDuringACountDownIsTheOneStarted() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    form.CDown->click();
    f.seconds(4);
    form.Recordtimes->setFocus();
    // F4 moves on from 04 - 06 to the next longer preset. Four ticks are gone and eight more make
    // the twelve that lead to Start, which takes its thresholds from the range selected at that
    // moment: 5 x 60 = 300 and 7 x 60 = 420.
    QTest::keyClick(form.Recordtimes, Qt::Key_F4);
    QVERIFY(form.button0507->isChecked());
    f.seconds(8);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.MinSecs, 300);
    QCOMPARE(form.MaxSecs, 420);
}

// The macro's main() creates the application object before the first fixture builds any widget,
// which Qt requires.
QTEST_MAIN(TestStopCountDown)
#include "tst_stop_countdown.moc"
