// The spoken signal in the program: its item in the clock panel's menu, off at each start, with
// F9 beside it; where the system's voice cannot start (no speech service answers), switching it on
// turns it off again at once, and the menu shows the item greyed with why while the clock ticks on.
// The Windows program has no voice: the item is greyed from the start, with why.

#include "app/clock_panel_menu.h"
#include "app/keymap.h"
#include "spoken_signal/spoken_signal.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestSpokenSignalMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemOffAtTheStartWithItsKey();
#ifndef Q_OS_WIN
    void noSpeechServiceGreysTheItemWithWhy();
#endif

private:
    TimerSurface* surface() {
        return m_program->form().surface();
    }
    // The item of the clock panel's menu, opened afresh.
    QAction* menuItem();

    QTemporaryDir m_dir;
    std::unique_ptr<ProgramFixture> m_program;
};

void TestSpokenSignalMenu::initTestCase() {
    // speech-dispatcher's clients go to this address and start no service of their own there: the
    // voice fails as on a system without the service.
    qputenv("SPEECHD_ADDRESS", QString(u"unix_socket:"_s + m_dir.filePath(u"no-speech-service"_s)).toUtf8());
}

void TestSpokenSignalMenu::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestSpokenSignalMenu::cleanup() {
    m_program.reset();
}

QAction* TestSpokenSignalMenu::menuItem() {
    auto* menu = m_program->form().findChild<ClockPanelMenu*>();
    surface()->requestClockPanelMenu();
    QMenu* shown = menu->shownMenu();
    return shown ? shown->findChild<QAction*>(u"SpokenSignalAction"_s) : nullptr;
}

void TestSpokenSignalMenu::itemOffAtTheStartWithItsKey() {
    QAction* item = menuItem();
    QVERIFY(item);
    QCOMPARE(item->text(), u"Signals spoken aloud"_s);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
#ifdef Q_OS_WIN
    QVERIFY(!item->isEnabled());
    QCOMPARE(item->toolTip(), u"The Windows version of Lecternlamp has no voice."_s);
#else
    QVERIFY(item->isEnabled());
    QVERIFY(item->toolTip().contains(u"(F9)"_s));
#endif
}

#ifndef Q_OS_WIN
void TestSpokenSignalMenu::noSpeechServiceGreysTheItemWithWhy() {
    auto* spoken = surface()->findChild<SpokenSignal*>();
    QVERIFY(spoken);
    m_program->form().findChild<Keymap*>()->action(ProgramKey::SpokenSignal)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!spoken->isAvailable(), 5000);
    QVERIFY(!spoken->isOn());
    QAction* item = menuItem();
    QVERIFY(item);
    QVERIFY(!item->isEnabled());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->toolTip(), u"The speech service does not answer: speech-dispatcher and a voice for it "
                              u"(espeak-ng) are needed."_s);
    // F9 again changes nothing, and the clock ticks on.
    m_program->form().findChild<Keymap*>()->action(ProgramKey::SpokenSignal)->trigger();
    QVERIFY(!spoken->isOn());
    surface()->command(Qt::Key_F1);
    m_program->seconds(2);
    QCOMPARE(surface()->clockText(), u"00 : 02"_s);
}
#endif

QTEST_MAIN(TestSpokenSignalMenu)
#include "tst_spoken_signal_menu.moc"
