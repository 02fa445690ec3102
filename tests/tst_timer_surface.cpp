// What the features beside the main window see of it through its surface: each change of the
// clock text, the lit lamp, the bar, running or not and the selected range, told in the same event
// as the window shows it; and the four commands, which act as the keys do.

#include "TimerUnit_2_1/timer_surface.h"
#include "support/program_fixture.h"

#include <QSignalSpy>
#include <QtTest>

class TestTimerSurface : public QObject {
    Q_OBJECT
private slots:
    void init() { m_program = std::make_unique<ProgramFixture>(); }
    void cleanup() { m_program.reset(); }
    void followsASpeech();
    void followsTheSelectedRange();
    void commandsActAsTheKeys_data();
    void commandsActAsTheKeys();
    void doubleClickOnTheClockPanel();
    void lampAreaFollowsTheLayout();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestTimerSurface::followsASpeech() {
    TForm1& form = m_program->form();
    TimerSurface* timer = form.surface();
    form.button0102->click(); // green at 60 s, yellow at 90 s, red at 120 s
    QSignalSpy running(timer, &TimerSurface::runningChanged);
    QSignalSpy lit(timer, &TimerSurface::litSignalChanged);
    QSignalSpy clock(timer, &TimerSurface::clockTextChanged);
    QSignalSpy bar(timer, &TimerSurface::barChanged);

    form.StartB->click();
    QCOMPARE(running.size(), 1);
    QVERIFY(timer->isRunning());
    QVERIFY(timer->barShown());
    QCOMPARE(timer->barMaximum(), 120);
    m_program->seconds(61);
    QCOMPARE(timer->clockText(), QStringLiteral("01 : 01"));
    QCOMPARE(clock.size(), 61);
    QCOMPARE(clock.last().at(0).toString(), QStringLiteral("01 : 01"));
    QCOMPARE(timer->barValue(), 61);
    QVERIFY(bar.size() >= 61);
    QCOMPARE(timer->litSignal(), TimerSignal::Green);
    QCOMPARE(timer->signalColor(TimerSignal::Green), QColor(0, 255, 0));
    m_program->seconds(60);
    QCOMPARE(timer->litSignal(), TimerSignal::Red);
    QCOMPARE(timer->signalColor(TimerSignal::Red), QColor(255, 0, 0));
    const QList<TimerSignal> expected{TimerSignal::Green, TimerSignal::Yellow, TimerSignal::Red};
    QList<TimerSignal> told;
    for (const QList<QVariant>& args : lit) {
        // Between two lamps all three are armed for a moment, none lit.
        if (args.at(0).value<TimerSignal>() != TimerSignal::None)
            told.append(args.at(0).value<TimerSignal>());
    }
    QCOMPARE(told, expected);

    form.StopB->click();
    QCOMPARE(running.size(), 2);
    QVERIFY(!timer->isRunning());
    QVERIFY(!timer->barShown());
    QCOMPARE(timer->litSignal(), TimerSignal::None);
    QCOMPARE(lit.last().at(0).value<TimerSignal>(), TimerSignal::None);
    QCOMPARE(timer->signalColor(TimerSignal::None), QColor(0, 0, 0));
}

void TestTimerSurface::followsTheSelectedRange() {
    TForm1& form = m_program->form();
    TimerSurface* timer = form.surface();
    QSignalSpy changed(timer, &TimerSurface::selectedRangeChanged);
    QCOMPARE(timer->selectedRange().minMinutes, 4); // "04 - 06 minutes" at start
    QCOMPARE(timer->selectedRange().maxMinutes, 6);

    form.button1215->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(timer->selectedRange().id, 1); // the range table's second row
    QCOMPARE(timer->selectedRange().maxMinutes, 15);

    timer->command(Qt::Key_F4); // the next longer preset
    QCOMPARE(changed.size(), 2);
    QCOMPARE(timer->selectedRange().minMinutes, 15);

    form.manSpinEditmax->setValue(9); // the manual range is not the selected one: nothing to tell
    QCOMPARE(changed.size(), 2);
    form.buttonman->click();
    form.manSpinEditmin->setValue(7);
    QCOMPARE(changed.size(), 4);
    const TimerRange manual = changed.last().at(0).value<TimerRange>();
    QCOMPARE(manual.minMinutes, 7);
    QCOMPARE(manual.maxMinutes, 9);
}

void TestTimerSurface::commandsActAsTheKeys_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<QString>("clockAfter");
    QTest::newRow("F1 halted starts") << false << int(Qt::Key_F1) << true << "07 : 07";
    QTest::newRow("F2 halted resets") << false << int(Qt::Key_F2) << false << "00 : 00";
    QTest::newRow("F1 running stops") << true << int(Qt::Key_F1) << false << "00 : 03";
    QTest::newRow("F2 running nothing") << true << int(Qt::Key_F2) << true << "00 : 03";
    QTest::newRow("F5 is no command") << false << int(Qt::Key_F5) << false << "07 : 07";
}

void TestTimerSurface::commandsActAsTheKeys() {
    QFETCH(bool, running);
    QFETCH(int, key);
    QFETCH(bool, runningAfter);
    QFETCH(QString, clockAfter);
    TForm1& form = m_program->form();
    if (running) {
        form.StartB->click();
        m_program->seconds(3);
    } else {
        form.setClockText(QStringLiteral("07 : 07"));
    }
    form.surface()->command(key);
    QCOMPARE(form.Timer1->enabled(), runningAfter);
    QCOMPARE(form.clockText(), clockAfter);
}

void TestTimerSurface::doubleClickOnTheClockPanel() {
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy doubleClicked(form.surface(), &TimerSurface::clockPanelDoubleClicked);
    QTest::mouseDClick(form.Label1, Qt::RightButton);
    QCOMPARE(doubleClicked.size(), 0);
    QTest::mouseDClick(form.Label1, Qt::LeftButton);
    QCOMPARE(doubleClicked.size(), 1);
}

void TestTimerSurface::lampAreaFollowsTheLayout() {
    TForm1& form = m_program->form();
    TimerSurface* timer = form.surface();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The lamps' panel, 697 x 313 at the top left inside the window's 2-pixel border.
    QCOMPARE(timer->lampArea(), QRect(2, 2, 697, 313));
    // Half as wide again: 697 x 1.5 = 1045.5, rounded to the even 1046; the border stays 2.
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    QVERIFY(outer.width() % 2 == 0);
    form.resize(QSize(outer.width() * 3 / 2, outer.height()) - frame);
    QTRY_COMPARE(timer->lampArea(), QRect(2, 2, 1046, 313));
}

QTEST_MAIN(TestTimerSurface)
#include "tst_timer_surface.moc"
