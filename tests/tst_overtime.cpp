// Overtime: under club rules, from the maximum plus the grace until Stop, the speaker view flashes
// red (lit for the first half of each second of the clock, black for the second); under contest
// rules nothing flashes (the lectern page's part: tst_lectern_page). The main window's lamps stay as they
// are. The default range is 4 to 6 minutes: red at 360 s.

#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "platform/platform_timer.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/lamp_looks.h"
#include "support/program_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

QColor cornerOf(SpeakerView* view) {
    return view->grab().toImage().pixelColor(3, 3);
}
} // namespace

class TestOvertime : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clubRulesFlashTheSpeakerView_data();
    void clubRulesFlashTheSpeakerView();
    void contestRulesGiveNone();
    void rulesChangedDuringTheSpeech();

private:
    OvertimeSignal* overtime() { return m_program->form().findChild<OvertimeSignal*>(); }
    SpeakerView* openView();
    std::unique_ptr<ProgramFixture> m_program;
};

void TestOvertime::init() {
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(overtime());
}

void TestOvertime::cleanup() {
    m_program.reset();
}

SpeakerView* TestOvertime::openView() {
    TForm1& form = m_program->form();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return nullptr;
    auto* views = form.findChild<SpeakerViewSwitch*>();
    views->open();
    SpeakerView* view = views->view();
    return view && QTest::qWaitForWindowExposed(view) ? view : nullptr;
}

void TestOvertime::clubRulesFlashTheSpeakerView_data() {
    QTest::addColumn<int>("grace");
    QTest::addColumn<int>("overtimeAt");
    QTest::addColumn<QColor>("colourBefore");
    QTest::newRow("the default grace") << 30 << 390 << red;
    QTest::newRow("no grace") << 0 << 360 << QColor(255, 255, 0);
    QTest::newRow("a grace of a minute") << 60 << 420 << red;
}

void TestOvertime::clubRulesFlashTheSpeakerView() {
    QFETCH(int, grace);
    QFETCH(int, overtimeAt);
    QFETCH(QColor, colourBefore);
    SpeakerView* view = openView();
    QVERIFY(view);
    overtime()->setRules(MeetingRules{.contest = false, .graceSeconds = grace});
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(overtimeAt - 1);
    QVERIFY(!view->isOvertime());
    QCOMPARE(cornerOf(view), colourBefore);
    QVERIFY(!overtime()->halfSecondTimer()->fire());

    m_program->advance(1000);
    QVERIFY(view->isOvertime());
    QCOMPARE(cornerOf(view), red);
    // Half a second on, black; the next second red again, and so on until Stop.
    for (int second = 0; second < 3; ++second) {
        QVERIFY(overtime()->halfSecondTimer()->fire());
        QCOMPARE(cornerOf(view), black);
        QVERIFY(!overtime()->halfSecondTimer()->fire());
        m_program->advance(1000);
        QCOMPARE(cornerOf(view), red);
    }
    // The main window shows its red lamp steadily all along.
    QCOMPARE(lampLooks(form), QStringLiteral("armed/armed/lit"));
    QCOMPARE(view->signalName(), QStringLiteral("red"));

    QVERIFY(overtime()->halfSecondTimer()->fire());
    form.StopB->click();
    QVERIFY(!view->isOvertime());
    QVERIFY(!overtime()->isLit());
    QCOMPARE(cornerOf(view), black);
    QCOMPARE(view->signalName(), QStringLiteral("none"));
}

void TestOvertime::contestRulesGiveNone() {
    SpeakerView* view = openView();
    QVERIFY(view);
    QSignalSpy changes(overtime(), &OvertimeSignal::overtimeChanged);
    overtime()->setRules(MeetingRules{.contest = true, .graceSeconds = 30});
    m_program->form().StartB->click();
    m_program->seconds(500);
    QVERIFY(!view->isOvertime());
    QVERIFY(!overtime()->halfSecondTimer()->fire());
    QCOMPARE(cornerOf(view), red);
    QCOMPARE(changes.size(), 0);
}

void TestOvertime::rulesChangedDuringTheSpeech() {
    SpeakerView* view = openView();
    QVERIFY(view);
    m_program->form().StartB->click();
    m_program->seconds(400);
    QVERIFY(view->isOvertime());
    overtime()->setRules(MeetingRules{.contest = true, .graceSeconds = 30});
    QVERIFY(!view->isOvertime());
    QCOMPARE(cornerOf(view), red);
    overtime()->setRules(MeetingRules{.contest = false, .graceSeconds = 45});
    QVERIFY(!view->isOvertime());
    m_program->seconds(5);
    QVERIFY(view->isOvertime());
}

QTEST_MAIN(TestOvertime)
#include "tst_overtime.moc"
