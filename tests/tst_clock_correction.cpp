// The running clock moved forward or back by whole seconds, as a timer who started it late or
// early does: what the clock, the bar, the lamps and the cues show after each correction across
// every threshold of the default range (4 to 6 minutes: green at 240 s, yellow at 300 s, red at
// 360 s, the applause 15 s later), what is recorded with the speech, and the speaker view's keys
// and the clock panel's menu that make it.

#include "TimerUnit_2_1/timer_surface.h"
#include "app/clock_panel_menu.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/program_fixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test drives one freshly built program: it clicks Start, lets the fixture pass a number of
// seconds, corrects the clock, then reads the form, the surface and the fixture's list of played
// cues. The table test covers single thresholds; the other three cover the recorded speech, the
// stopped clock and the user's controls.
class TestClockCorrection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void acrossEachThreshold_data();
    void acrossEachThreshold();
    void recordedWithTheSpeech();
    void nothingWhileStopped();
    void theSpeakerViewsKeysAndTheMenuMoveIt();

private:
    // Looked up anew at each call, because init() replaces the program and an older pointer would
    // dangle. It may be called only between init() and cleanup(), while m_program is set.
    TimerSurface* surface() { return m_program->form().surface(); }
    std::unique_ptr<ProgramFixture> m_program;
};

// Qt Test runs this before each test function and also before each row of a data table, so no row
// inherits a running clock, lit lamp or correction from the one before.
void TestClockCorrection::init() {
    m_program = std::make_unique<ProgramFixture>();
}

// Destroys the program before the next row builds its own, so that two are not alive at once.
void TestClockCorrection::cleanup() {
    m_program.reset();
}

// The row sets the seconds run before the corrections, the corrections in order, the seconds run
// after them, and then what is expected. The cues column lists those played from the first
// correction on, and the last column is the net correction.
void TestClockCorrection::acrossEachThreshold_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("corrections");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<int>("correction");

    const QStringList none;
    // 237 + 5 = 242 s, so the clock jumps over 240 without stopping on it; the green lamp and its
    // cue must still come.
    QTest::newRow("forward across the minimum") << 237 << QList<int>{5} << 0 << "04 : 02"
                                                << "green" << QStringList{u"1k"_s} << 5;
    QTest::newRow("forward onto the minimum") << 235 << QList<int>{5} << 0 << "04 : 00"
                                              << "green" << QStringList{u"1k"_s} << 5;
    // 234 + 5 = 239 s: one second under the threshold, so there is neither lamp nor cue. With the
    // row above, this pins the bound at exactly 240.
    QTest::newRow("forward to a second short of it") << 234 << QList<int>{5} << 0 << "03 : 59"
                                                     << "none" << none << 5;
    QTest::newRow("forward across half way") << 297 << QList<int>{5} << 0 << "05 : 02"
                                             << "yellow" << QStringList{u"2k"_s} << 5;
    QTest::newRow("forward across the maximum") << 357 << QList<int>{5} << 0 << "06 : 02"
                                                << "red" << QStringList{u"klaxon"_s} << 5;
    // The applause is due at 360 + 15 = 375 s, and 372 + 5 = 377 jumps over it. The klaxon sounded
    // before the correction and is therefore not in the list.
    QTest::newRow("forward across the applause") << 372 << QList<int>{5} << 0 << "06 : 17"
                                                 << "red" << QStringList{u"applause"_s} << 5;
    QTest::newRow("twice forward onto the minimum") << 230 << QList<int>{5, 5} << 0 << "04 : 00"
                                                    << "green" << QStringList{u"1k"_s} << 10;
    // 297 + 5 = 302 s brings the 2k cue, then 60 more seconds reach 362 and bring the klaxon: a
    // correction leaves later thresholds working.
    QTest::newRow("forward, then on past the next") << 297 << QList<int>{5} << 60 << "06 : 02"
                                                    << "red" << QStringList{u"2k"_s, u"klaxon"_s} << 5;
    // 242 - 5 = 237 s, then 10 s on to 247. The clock passes 240 a second time, yet the lamp stays
    // green throughout and no cue is repeated.
    QTest::newRow("back across the minimum keeps green") << 242 << QList<int>{-5} << 10 << "04 : 07"
                                                         << "green" << none << -5;
    QTest::newRow("back across half way keeps yellow") << 302 << QList<int>{-5} << 10 << "05 : 07"
                                                       << "yellow" << none << -5;
    QTest::newRow("back across the maximum keeps red") << 362 << QList<int>{-5} << 10 << "06 : 07"
                                                       << "red" << none << -5;
    QTest::newRow("back across the applause, no second applause") << 377 << QList<int>{-5} << 10 << "06 : 22"
                                                                  << "red" << none << -5;
    QTest::newRow("back and forward again across the minimum") << 242 << QList<int>{-5, 5} << 0 << "04 : 02"
                                                               << "green" << none << 0;
    // The first step to 242 s plays the cue; going back to 237 and forward to 242 again must not
    // play it twice.
    QTest::newRow("forward, back and forward across the minimum")
        << 237 << QList<int>{5, -5, 5} << 0 << "04 : 02"
        << "green" << QStringList{u"1k"_s} << 5;
    // 3 - 5 would be -2 s, so the clock stops at 0 and the correction counts the 3 s really taken
    // off, not the 5 asked for.
    QTest::newRow("back before Start stops at Start") << 3 << QList<int>{-5} << 0 << "00 : 00"
                                                      << "none" << none << -3;
    QTest::newRow("back a second short of the minimum, then on to it")
        << 244 << QList<int>{-5} << 1 << "04 : 00"
        << "green" << none << -5;
}

void TestClockCorrection::acrossEachThreshold() {
    QFETCH(int, before);
    QFETCH(QList<int>, corrections);
    QFETCH(int, after);
    QFETCH(QString, clock);
    QFETCH(QString, signal);
    QFETCH(QStringList, cues);
    QFETCH(int, correction);
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(before);
    // Drops the cues of the run up to here, so that the comparison below sees just those caused by
    // the corrections and the seconds after them.
    m_program->cues.played.clear();
    QSignalSpy corrected(surface(), &TimerSurface::clockCorrected);
    for (int seconds : corrections)
        surface()->correctClock(seconds);
    m_program->seconds(after);

    QCOMPARE(form.clockText(), clock);
    QCOMPARE(signalName(surface()->litSignal()), signal);
    QCOMPARE(m_program->cues.played, cues);
    QCOMPARE(surface()->clockCorrection(), correction);
    // One signal for each call, including the one cut short at Start. Its argument is the running
    // total, not the step: two steps of 5 end with 10.
    QCOMPARE(corrected.size(), corrections.size());
    QCOMPARE(corrected.last().first().toInt(), correction);
    // The bar follows the corrected time up to the maximum, where it is full.
    const int shown = clock.section(u' ', 0, 0).toInt() * 60 + clock.section(u' ', 2, 2).toInt();
    // The expected seconds are parsed from the clock text: "04 : 02" split at spaces gives 4 and
    // 2, so 242. The bar shows 242 too, while 362 leaves it at 360.
    QCOMPARE(surface()->elapsedSeconds(), shown);
    QCOMPARE(form.ProgressBar1->value(), qMin(shown, 360));
    QVERIFY(surface()->isRunning());
}

void TestClockCorrection::recordedWithTheSpeech() {
    TForm1& form = m_program->form();
    QSignalSpy timed(surface(), &TimerSurface::speechTimed);
    form.StartB->click();
    // 238 + 5 + 5 - 5 = 243 s, and the 2 s that follow make 245. Of these, 5 are the net
    // correction, which is recorded beside the total and not taken out of it.
    m_program->seconds(238);
    surface()->correctClock(5);
    surface()->correctClock(5);
    surface()->correctClock(-5);
    m_program->seconds(2);
    form.StopB->click();
    QCOMPARE(timed.size(), 1);
    const auto speech = timed.first().first().value<TimedSpeech>();
    QCOMPARE(speech.seconds, 245);
    QCOMPARE(speech.correctionSeconds, 5);
    QCOMPARE(speech.lastSignal, TimerSignal::Green);
    QCOMPARE(speech.minSeconds, 240);
    QCOMPARE(speech.maxSeconds, 360);
    // The start is expected on the whole minute, so the 5 s of correction do not shift it.
    QCOMPARE(speech.startedAt, QDateTime(QDate(2026, 3, 14), QTime(19, 30)));
    QCOMPARE(form.clockText(), u"04 : 05"_s);

    // The next speech starts with no correction.
    form.StartB->click();
    m_program->seconds(1);
    QCOMPARE(surface()->clockCorrection(), 0);
    QCOMPARE(form.clockText(), u"00 : 01"_s);
}

// Tries both stopped states, before the first Start and after a Stop at 20 s. The time, the signal
// and the cues must all stay untouched.
void TestClockCorrection::nothingWhileStopped() {
    TForm1& form = m_program->form();
    QSignalSpy corrected(surface(), &TimerSurface::clockCorrected);
    surface()->correctClock(5);
    QCOMPARE(form.clockText(), u"00 : 00"_s);
    form.StartB->click();
    m_program->seconds(20);
    form.StopB->click();
    surface()->correctClock(5);
    surface()->correctClock(-5);
    QCOMPARE(form.clockText(), u"00 : 20"_s);
    QCOMPARE(corrected.size(), 0);
    QVERIFY(m_program->cues.played.isEmpty());
}

void TestClockCorrection::theSpeakerViewsKeysAndTheMenuMoveIt() {
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* views = form.findChild<SpeakerViewSwitch*>();
    QVERIFY(views);
    // The view is asked for after open() and checked for null before any key is sent to it.
    views->open();
    SpeakerView* view = views->view();
    QVERIFY(view && QTest::qWaitForWindowExposed(view));
    form.StartB->click();
    m_program->seconds(100);

    // 100 + 5 = 105 s, shown alike on both windows; two steps back then give 95 s, or 01 : 35.
    QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(form.clockText(), u"01 : 45"_s);
    QCOMPARE(view->clockText(), u"01 : 45"_s);
    QTest::keyClick(view, Qt::Key_Minus);
    QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(form.clockText(), u"01 : 35"_s);

    auto* menus = form.findChild<ClockPanelMenu*>();
    QVERIFY(menus);
    const QPoint onTheClock = form.Panel2->mapToGlobal(form.Panel2->rect().center());
    // The texts keep their ampersands, since QAction::text() returns the mnemonic mark too. Two
    // steps forward and one back take 95 s to 100, and with the keys' -5 the net correction is 0.
    for (const QString& item : {u"Clock &forward 5 s"_s, u"Clock &forward 5 s"_s, u"Clock &back 5 s"_s}) {
        // The signal is emitted directly in place of a mouse click, and the menu is fetched again
        // after each request.
        emit surface()->clockPanelMenuRequested(onTheClock);
        QMenu* menu = menus->shownMenu();
        QVERIFY(menu);
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions())
            if (candidate->text() == item)
                action = candidate;
        QVERIFY2(action, qPrintable(item));
        QVERIFY(action->isEnabled());
        action->trigger();
        // trigger() runs the action without closing the popup, so it is closed by hand before the
        // next request.
        menu->close();
    }
    QCOMPARE(form.clockText(), u"01 : 40"_s);
    QCOMPARE(surface()->clockCorrection(), 0);

    // Stopped, the menu's items and the keys do nothing.
    form.StopB->click();
    emit surface()->clockPanelMenuRequested(onTheClock);
    QMenu* menu = menus->shownMenu();
    QVERIFY(menu);
    for (QAction* action : menu->actions())
        if (action->text().startsWith(u"Clock "_s))
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    menu->close();
    QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(form.clockText(), u"01 : 40"_s);
}

// The test shows real widgets and therefore needs the main function that creates a QApplication.
QTEST_MAIN(TestClockCorrection)
#include "tst_clock_correction.moc"
