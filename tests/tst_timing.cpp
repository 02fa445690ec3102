// Timing a speech: Start, the clock tick, the thresholds and their lamps and cues, the applause,
// and the lamps' own routine and right-click test.

#include "TimerUnit_2_1/signal_schedule.h"
#include "signals/show_light.h"
#include "support/lamp_looks.h"
#include "support/program_fixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The lamps' state as one string in the order green/yellow/red, such as "lit/armed/armed". A test
// with a local variable of the same name has to call it as ::looks.
QString looks(TForm1& form) {
    return lampLooks(form);
}

// The two minutes are set independently and neither corrects the other: 10 and 5 stay as they are
// and give thresholds of 600 and 300 s, with the minimum above the maximum.
void selectManual(TForm1& form, int minMinutes, int maxMinutes) {
    form.buttonman->setChecked(true);
    form.manSpinEditmin->setValue(minMinutes);
    form.manSpinEditmax->setValue(maxMinutes);
}
} // namespace

// Follows a speech from Start to applause, then tests the two parts beneath it on their own. A
// tick turns the time since Start into whole seconds, and signalsReached() lists the signals whose
// thresholds lie after the previous second and up to the present one. A signal for a lamp lights
// it, arms the other two and plays its cue; the applause is a cue without a lamp. Since the rule
// looks at an interval and not at an exact second, a late tick skips no signal and a later one
// repeats none.
class TestTiming : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultRangeRunsThroughItsSignals();
    void rangesGiveTheirThresholds_data();
    void rangesGiveTheirThresholds();
    void coincidingThresholdsEndOnYellow();
    void minimumAboveMaximum();
    void zeroRangeSignalsOnTheFirstTick();
    void pmaZeroPutsTheApplauseRightAfterTheEndTone();
    void silentWhenPlaySoundsIsOff();
    void firstTickComesOneSecondAfterStart();
    void startWhileRunningTimesAnew();
    void lateTickLosesNoSignal();
    void speechPastAnHourCountsOn();
    void wallClockChangeDoesNotMoveTheTime();
    void schedule_data();
    void schedule();
    void showLightComparesTheWordExactly_data();
    void showLightComparesTheWordExactly();
    void showLightLitLampReturnsToArmed();
    void showLightRedTwiceSoundsTwice();
    void lampTestOnlyOnAHaltedClock();
    void rightClickReachesTheRightHandLampWhereShapesOverlap();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

// A fresh program for each test function and each data row, with the default range, sounds on and
// an empty list of cues.
void TestTiming::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestTiming::cleanup() {
    // Ends this program before init() builds the next one, so that two forms do not exist side by
    // side.
    m_program.reset();
}

void TestTiming::defaultRangeRunsThroughItsSignals() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    QTest::mouseClick(form.StartB, Qt::LeftButton);
    QVERIFY(!form.Panel3->isEnabled());
    QCOMPARE(looks(form), QStringLiteral("armed/armed/armed"));
    QVERIFY(form.ProgressBar1->isVisibleTo(&form));
    QCOMPARE(form.ProgressBar1->barMinimum(), 0);
    QCOMPARE(form.ProgressBar1->barMaximum(), 360);
    // The wall-clock moment of the press is kept apart from the elapsed time, which does not
    // depend on it.
    QCOMPARE(form.StartTime, f.clock.localNow());

    // Each second, the clock text, the lamps and the cues at that moment.
    struct Moment {
        // Counted from Start, not from the row before, so the rows must stand in rising order.
        int second;
        const char* text;
        const char* looks;
        // Everything played since Start, so a cue that came twice or too early fails the row.
        QStringList cues;
    };
    // The rows sit on both sides of the edges: 239 and 240 for green, 374 and 375 for the
    // applause, which follows red by 15 s (360 + 15).
    const Moment moments[] = {
        {1, "00 : 01", "armed/armed/armed", {}},
        {239, "03 : 59", "armed/armed/armed", {}},
        {240, "04 : 00", "lit/armed/armed", {u"1k"_s}},
        {241, "04 : 01", "lit/armed/armed", {u"1k"_s}},
        {300, "05 : 00", "armed/lit/armed", {u"1k"_s, u"2k"_s}},
        {360, "06 : 00", "armed/armed/lit", {u"1k"_s, u"2k"_s, u"klaxon"_s}},
        {374, "06 : 14", "armed/armed/lit", {u"1k"_s, u"2k"_s, u"klaxon"_s}},
        {375, "06 : 15", "armed/armed/lit", {u"1k"_s, u"2k"_s, u"klaxon"_s, u"applause"_s}},
        {500, "08 : 20", "armed/armed/lit", {u"1k"_s, u"2k"_s, u"klaxon"_s, u"applause"_s}},
    };
    int now = 0;
    for (const Moment& m : moments) {
        // Only the difference is still to run: from 241 to 300 it is 59 seconds, each with its own
        // tick.
        f.seconds(m.second - now);
        now = m.second;
        QCOMPARE(form.clockText(), QLatin1String(m.text));
        QCOMPARE(looks(form), QLatin1String(m.looks));
        QCOMPARE(f.cues.played, m.cues);
        QCOMPARE(form.ProgressBar1->position(), m.second);
    }
    // position() goes on to 500 while value() stops at the maximum of 360, so the bar stays full
    // without losing the count.
    QCOMPARE(form.ProgressBar1->value(), form.ProgressBar1->maximum()); // full past the maximum
}

void TestTiming::rangesGiveTheirThresholds_data() {
    QTest::addColumn<QString>("button"); // the range's radio button, by its layout name
    QTest::addColumn<int>("manualMin");  // minutes set in the manual range's spin edits
    QTest::addColumn<int>("manualMax");
    QTest::addColumn<int>("minSecs");
    QTest::addColumn<int>("midSecs");
    QTest::addColumn<int>("maxSecs");
    // The middle threshold is half the sum of the other two: (900 + 1200) / 2 = 1050. Both are
    // multiples of 60, so the half is a whole number. The two zeros are placeholders, since the
    // manual minutes are used in the "buttonman" rows alone.
    QTest::newRow("15 - 20") << "button1520" << 0 << 0 << 900 << 1050 << 1200;
    QTest::newRow("12 - 15") << "button1215" << 0 << 0 << 720 << 810 << 900;
    QTest::newRow("10 - 12") << "button1012" << 0 << 0 << 600 << 660 << 720;
    QTest::newRow("08 - 10") << "button0810" << 0 << 0 << 480 << 540 << 600;
    QTest::newRow("06 - 08") << "button0608" << 0 << 0 << 360 << 420 << 480;
    QTest::newRow("05 - 07") << "button0507" << 0 << 0 << 300 << 360 << 420;
    QTest::newRow("04 - 06") << "button0406" << 0 << 0 << 240 << 300 << 360;
    QTest::newRow("02 - 03") << "button0203" << 0 << 0 << 120 << 150 << 180;
    QTest::newRow("01 - 02") << "button0102" << 0 << 0 << 60 << 90 << 120;
    QTest::newRow("manual 3/5") << "buttonman" << 3 << 5 << 180 << 240 << 300;
    QTest::newRow("manual 5/5") << "buttonman" << 5 << 5 << 300 << 300 << 300;
    // A minimum above the maximum is taken as it stands, and the middle still lies between them:
    // (600 + 300) / 2 = 450.
    QTest::newRow("manual 10/5") << "buttonman" << 10 << 5 << 600 << 450 << 300;
    QTest::newRow("manual 0/0") << "buttonman" << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("manual 1/2") << "buttonman" << 1 << 2 << 60 << 90 << 120;
    QTest::newRow("manual 60/120") << "buttonman" << 60 << 120 << 3600 << 5400 << 7200;
    // With a maximum of 0 the red threshold and the bar's maximum are both 0, while yellow lies at
    // (420 + 0) / 2 = 210.
    QTest::newRow("manual 7/0") << "buttonman" << 7 << 0 << 420 << 210 << 0;
}

void TestTiming::rangesGiveTheirThresholds() {
    QFETCH(QString, button);
    QFETCH(int, manualMin);
    QFETCH(int, manualMax);
    QFETCH(int, minSecs);
    QFETCH(int, midSecs);
    QFETCH(int, maxSecs);
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    auto* range = form.findChild<QRadioButton*>(button);
    // findChild() returns null for a name that no radio button bears; the check ends the row
    // before the pointer is used.
    QVERIFY(range);
    if (range == form.buttonman)
        selectManual(form, manualMin, manualMax);
    else
        range->setChecked(true);
    // The thresholds are read after Start, the moment at which the selected range is turned into
    // seconds.
    form.StartB->click();
    QCOMPARE(form.MinSecs, minSecs);
    QCOMPARE(form.MidSecs, midSecs);
    QCOMPARE(form.MaxSecs, maxSecs);
    QCOMPARE(form.ProgressBar1->barMaximum(), maxSecs);
}

void TestTiming::coincidingThresholdsEndOnYellow() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    selectManual(form, 5, 5);
    form.StartB->click();
    f.seconds(300);
    // All three thresholds are 300. For equal thresholds the order is green, red, yellow, and
    // since each lamp arms the ones before it, yellow is the one left lit.
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"klaxon"_s, u"2k"_s}));
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
}

void TestTiming::minimumAboveMaximum() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    selectManual(form, 10, 5);
    form.StartB->click();
    // Red is due first, at 5 x 60 = 300. The other thresholds are not pulled forward with it:
    // yellow waits for 450 and green for 600.
    f.seconds(300);
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
    QCOMPARE(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    // The applause goes by the maximum and not by the last signal: 300 + 15 = 315, well before
    // yellow and green.
    f.seconds(15);
    QCOMPARE(f.cues.played, (QStringList{u"klaxon"_s, u"applause"_s}));
    f.seconds(135); // 07 : 30
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    f.seconds(150); // 10 : 00
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    QCOMPARE(f.cues.played, (QStringList{u"klaxon"_s, u"applause"_s, u"2k"_s, u"1k"_s}));
}

void TestTiming::zeroRangeSignalsOnTheFirstTick() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    selectManual(form, 0, 0);
    form.StartB->click();
    // Start itself signals nothing, even for a threshold of 0. The first tick must still see 0 as
    // newly reached, so the second before it has to count as less than 0.
    f.seconds(1);
    // Every threshold lies at 0, reached by the first tick; the applause waits for PMA.
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"klaxon"_s, u"2k"_s}));
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    QCOMPARE(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    // 1 + 14 = 15 s, which is the maximum of 0 plus the 15 s until the applause.
    f.seconds(14);
    QCOMPARE(f.cues.played.size(), 4);
    QCOMPARE(f.cues.played.last(), QStringLiteral("applause"));
}

void TestTiming::pmaZeroPutsTheApplauseRightAfterTheEndTone() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.button0102->setChecked(true);
    form.PostSpinEdit->setValue(0);
    form.StartB->click();
    f.seconds(120);
    // Red and applause now share second 120 and arrive in one tick; the end tone must stay in
    // front. The applause has no lamp, so red remains lit.
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"2k"_s, u"klaxon"_s, u"applause"_s}));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
}

void TestTiming::silentWhenPlaySoundsIsOff() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.button0102->setChecked(true);
    form.PlaySounds->setChecked(false);
    form.StartB->click();
    f.seconds(90);
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    // 90 + 60 = 150 s, past red at 120 and the applause at 135, so the empty list covers all four
    // cues.
    f.seconds(60);
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
    QVERIFY(f.cues.played.isEmpty());
}

void TestTiming::firstTickComesOneSecondAfterStart() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.setClockText(QStringLiteral("0")); // as a count-down leaves it
    // Any position other than 0 or 1 would do: it shows that Start does not move the bar and that
    // the first tick does.
    form.ProgressBar1->setPosition(77);
    form.StartB->click();
    // Until the first tick the clock and the bar show what they showed.
    QCOMPARE(form.clockText(), QStringLiteral("0"));
    QCOMPARE(form.ProgressBar1->position(), 77);
    QVERIFY(form.Timer1->enabled());
    f.clock.advanceMs(1000);
    f.tickClock();
    QCOMPARE(form.clockText(), QStringLiteral("00 : 01"));
    QCOMPARE(form.ProgressBar1->position(), 1);
}

void TestTiming::startWhileRunningTimesAnew() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.button0102->setChecked(true);
    form.StartB->click();
    f.seconds(65);
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    f.clock.advanceMs(400);
    form.StartB->click();
    QCOMPARE(looks(form), QStringLiteral("armed/armed/armed"));
    QVERIFY(form.Timer1->enabled());
    // The next tick keeps the old rhythm: 600 ms after the new press it shows zero.
    f.clock.advanceMs(600);
    f.tickClock();
    // 600 ms count as 0 because part seconds are cut off; rounding would show "00 : 01" here.
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));
    QCOMPARE(form.ProgressBar1->position(), 0);
    f.seconds(59);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 59"));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/armed"));
    // 60.6 s since the second press, cut to 60, which is the green threshold of the 01 - 02 range.
    f.seconds(1);
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    // The second "1k" shows that a new Start also forgets which signals the old run had reached.
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"1k"_s}));
}

void TestTiming::lateTickLosesNoSignal() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.StartB->click();
    f.seconds(239);
    // The next tick comes two seconds late, past the green threshold at 240.
    f.clock.advanceMs(2000);
    f.tickClock();
    QCOMPARE(form.clockText(), QStringLiteral("04 : 01"));
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    QCOMPARE(f.cues.played, QStringList{u"1k"_s});
    // A tick late over yellow and red at once lights both in order; red stays lit.
    f.clock.advanceMs(125 * 1000);
    f.tickClock();
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"2k"_s, u"klaxon"_s}));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
    // One second later nothing is repeated.
    f.seconds(1);
    QCOMPARE(f.cues.played.size(), 3);
}

void TestTiming::speechPastAnHourCountsOn() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    // The thresholds are 3600 for green, 4500 for yellow and 5400 for red, with the applause at
    // 5415.
    selectManual(form, 60, 90);
    form.StartB->click();
    f.seconds(3599);
    QCOMPARE(form.clockText(), QStringLiteral("59 : 59"));
    f.seconds(1);
    // Minutes do not carry over into hours: 3600 s is 60 minutes, and 3665 s becomes "61 : 05".
    QCOMPARE(form.clockText(), QStringLiteral("60 : 00"));
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    f.seconds(65);
    QCOMPARE(form.clockText(), QStringLiteral("61 : 05"));
    // 3665 s have passed, so this runs the remaining 835 up to yellow at 4500.
    f.seconds(4500 - 3665);
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    f.seconds(900);
    QCOMPARE(form.clockText(), QStringLiteral("90 : 00"));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
    f.seconds(15);
    QCOMPARE(f.cues.played, (QStringList{u"1k"_s, u"2k"_s, u"klaxon"_s, u"applause"_s}));
    // 5415 + 1785 = 7200 s, exactly two hours.
    f.seconds(1785);
    QCOMPARE(form.clockText(), QStringLiteral("120 : 00"));
    QCOMPARE(f.cues.played.size(), 4); // nothing again an hour later
}

void TestTiming::wallClockChangeDoesNotMoveTheTime() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.StartB->click();
    const QDateTime started = form.StartTime;
    f.seconds(10);
    f.clock.setWall(f.clock.localNow().addSecs(-3600)); // clocks go back
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 11"));
    // A jump forward is tested as well as one back: a clock that used the wall time would gain a
    // whole day here.
    f.clock.setWall(f.clock.localNow().addDays(1));
    f.seconds(1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 12"));
    // The start moment is taken once and is not adjusted when the wall clock is set.
    QCOMPARE(form.StartTime, started);
}

void TestTiming::schedule_data() {
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("expected");
    // Thresholds 60 / 90 / 120, applause at 135.
    QTest::newRow("before any") << 58 << 59 << "";
    QTest::newRow("green on time") << 59 << 60 << "G";
    QTest::newRow("same second again") << 60 << 60 << "";
    QTest::newRow("late over green") << 58 << 61 << "G";
    QTest::newRow("late over all") << 59 << 200 << "GYRA";
    // Both edges in one row: 119 lies just below red at 120, and 135 is exactly the applause.
    QTest::newRow("red then applause") << 119 << 135 << "RA";
    // A previous second of -1 means that no tick has come yet. It would let a threshold of 0 count
    // as reached, but here the lowest is 60.
    QTest::newRow("after Start") << -1 << 0 << "";
}

void TestTiming::schedule() {
    QFETCH(int, previous);
    QFETCH(int, elapsed);
    QFETCH(QString, expected);
    QString got;
    // Joining the letters keeps order and repeats, so the comparison covers which signals come,
    // how often and in what sequence.
    for (ClockSignal s : signalsReached(previous, elapsed, {60, 90, 120}, 135))
        got += QLatin1String(s == ClockSignal::Green    ? "G"
                             : s == ClockSignal::Yellow ? "Y"
                             : s == ClockSignal::Red    ? "R"
                                                        : "A");
    QCOMPARE(got, expected);
}

void TestTiming::showLightComparesTheWordExactly_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("looks");
    QTest::addColumn<QString>("cue");
    // A word that is not exactly one of the three lower-case colours still has an effect: it arms
    // all three lamps, without a cue. Neither case nor blanks are evened out.
    QTest::newRow("empty") << ""
                           << "armed/armed/armed"
                           << "";
    QTest::newRow("green") << "green"
                           << "lit/armed/armed"
                           << "1k";
    QTest::newRow("yellow") << "yellow"
                            << "armed/lit/armed"
                            << "2k";
    QTest::newRow("red") << "red"
                         << "armed/armed/lit"
                         << "klaxon";
    QTest::newRow("capital G") << "Green"
                               << "armed/armed/armed"
                               << "";
    QTest::newRow("capitals") << "GREEN"
                              << "armed/armed/armed"
                              << "";
    QTest::newRow("blank before") << " green"
                                  << "armed/armed/armed"
                                  << "";
    QTest::newRow("blank after") << "green "
                                 << "armed/armed/armed"
                                 << "";
    QTest::newRow("other word") << "blue"
                                << "armed/armed/armed"
                                << "";
}

void TestTiming::showLightComparesTheWordExactly() {
    QFETCH(QString, word);
    QFETCH(QString, looks);
    QFETCH(QString, cue);
    ProgramFixture& f = *m_program;
    // ShowLight() is given just the word; the lamps it changes and the cues it plays are those of
    // the program that init() built.
    ShowLight(word);
    QCOMPARE(::looks(f.form()), looks);
    QCOMPARE(f.cues.played, cue.isEmpty() ? QStringList() : QStringList{cue});
    // Armed lamps are their dark colours hatched.
    if (f.form().Shape1->look() == LampLook::Armed) {
        QCOMPARE(f.form().Shape1->brushColor(), QColor(0, 128, 0));
        // The pattern matters because the colour alone does not tell armed from idle: an idle
        // green lamp has the same dark green.
        QCOMPARE(f.form().Shape1->brushStyle(), Qt::BDiagPattern);
    }
}

void TestTiming::showLightLitLampReturnsToArmed() {
    ProgramFixture& f = *m_program;
    ShowLight(QStringLiteral("green"));
    ShowLight(QStringLiteral("yellow"));
    QCOMPARE(looks(f.form()), QStringLiteral("armed/lit/armed"));
    QCOMPARE(f.form().Shape2->brushColor(), QColor(255, 255, 0));
    // The description carries the same state in words, so it has to change together with the
    // brush.
    QCOMPARE(f.form().Shape2->accessibleDescription(), QStringLiteral("lit"));
    QCOMPARE(f.form().Shape1->accessibleDescription(), QStringLiteral("armed"));
}

void TestTiming::showLightRedTwiceSoundsTwice() {
    ProgramFixture& f = *m_program;
    ShowLight(QStringLiteral("red"));
    ShowLight(QStringLiteral("red"));
    QCOMPARE(looks(f.form()), QStringLiteral("armed/armed/lit"));
    QCOMPARE(f.form().Shape3->brushColor(), QColor(255, 0, 0));
    // ShowLight() keeps no memory of the lamp already lit and sounds at each call. That a speech
    // sounds red once is due to signalsReached(), which names each threshold in one tick alone.
    QCOMPARE(f.cues.played, (QStringList{u"klaxon"_s, u"klaxon"_s}));
}

void TestTiming::lampTestOnlyOnAHaltedClock() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint centre(120, 108);
    rightClick(form.Shape2, centre);
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    QCOMPARE(f.cues.played, QStringList{u"2k"_s});

    // A corner outside the circle counts as the lamp.
    rightClick(form.Shape3, QPoint(236, 2));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));

    form.StartB->click();
    // While the clock runs the click changes neither lamp nor cues; the three armed lamps come
    // from Start.
    rightClick(form.Shape1, centre);
    QCOMPARE(looks(form), QStringLiteral("armed/armed/armed"));
    QCOMPARE(f.cues.played, (QStringList{u"2k"_s, u"klaxon"_s}));

    // Without sounds the lamp still lights.
    form.StopB->click();
    form.PlaySounds->setChecked(false);
    rightClick(form.Shape1, centre);
    QCOMPARE(looks(form), QStringLiteral("lit/armed/armed"));
    QCOMPARE(f.cues.played.size(), 2);
}

void TestTiming::rightClickReachesTheRightHandLampWhereShapesOverlap() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Shape1 spans 0..240 and Shape2 starts at 228 on the lamp panel.
    QCOMPARE(form.Panel1->childAt(QPoint(234, 150)), form.Shape2);
    QCOMPARE(form.Panel1->childAt(QPoint(462, 150)), form.Shape3);
    QCOMPARE(form.Panel1->childAt(QPoint(100, 150)), form.Shape1);
    // A right click there lights the yellow lamp and opens no menu.
    rightClick(form.Shape2, QPoint(6, 102));
    QCOMPARE(looks(form), QStringLiteral("armed/lit/armed"));
    rightClick(form.Shape3, QPoint(6, 102));
    QCOMPARE(looks(form), QStringLiteral("armed/armed/lit"));
    QVERIFY(!QApplication::activePopupWidget());
}

// The application object made here must exist before init() builds the first form, and
// activePopupWidget() above relies on the widgets' application too.
QTEST_MAIN(TestTiming)
#include "tst_timing.moc"
