#include "app/clock_panel_menu.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_switch.h"
#include "keys/program_keys.h"
#include "lectern_page/lectern_page_switch.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "spoken_signal/spoken_signal.h"

ClockPanelMenu::ClockPanelMenu(TimerSurface* timer, SpeakerViewSwitch* speakerView,
                               LecternPageSwitch* lecternPage, AgendaSwitch* agenda,
                               SpokenSignal* spokenSignal)
    : QObject(timer)
    , m_timer(timer)
    , m_speakerView(speakerView)
    , m_lecternPage(lecternPage)
    , m_agenda(agenda)
    , m_spokenSignal(spokenSignal) {
    connect(timer, &TimerSurface::clockPanelMenuRequested, this, &ClockPanelMenu::popUp);
    timer->setClockPanelToolTip(
        tr("Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction"));
}

QMenu* ClockPanelMenu::shownMenu() const {
    return m_menu && m_menu->isVisible() ? m_menu : nullptr;
}

void ClockPanelMenu::popUp(const QPoint& globalPos) {
    // Made at each showing and gone once it closes; popped up rather than run in a loop of its own,
    // so the clock keeps its pace while the menu is open.
    delete m_menu;
    m_menu = new QMenu(m_timer->window());
    m_menu->setObjectName(QStringLiteral("ClockPanelMenu"));
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* speakerView = m_menu->addAction(tr("&Speaker view"), m_speakerView, &SpeakerViewSwitch::toggle);
    speakerView->setCheckable(true);
    speakerView->setChecked(m_speakerView->isOpen());
    speakerView->setShortcuts(programKeys(ProgramKey::SpeakerView));
    QAction* lecternPage =
        m_menu->addAction(tr("&Lectern page on phones…"), m_lecternPage, &LecternPageSwitch::open);
    lecternPage->setShortcuts(programKeys(ProgramKey::LecternPage));
    QAction* agenda = m_menu->addAction(tr("Meeting &agenda…"), m_agenda, &AgendaSwitch::open);
    agenda->setShortcuts(programKeys(ProgramKey::Agenda));
    QAction* next = m_menu->addAction(tr("&Next speaker"), m_agenda, &AgendaSwitch::nextSpeaker);
    next->setShortcuts(programKeys(ProgramKey::NextSpeaker));
    next->setEnabled(!m_timer->isRunning());
    // The running clock moved when it was started late or early, as + and − on the speaker view.
    m_menu->addSeparator();
    const bool running = m_timer->isRunning();
    QAction* forward = m_menu->addAction(tr("Clock &forward 5 s"), m_timer,
                                         [timer = m_timer] { timer->correctClock(clockCorrectionStep); });
    forward->setEnabled(running);
    forward->setShortcuts(programKeys(ProgramKey::ClockForward));
    QAction* back = m_menu->addAction(tr("Clock &back 5 s"), m_timer,
                                      [timer = m_timer] { timer->correctClock(-clockCorrectionStep); });
    back->setEnabled(running);
    back->setShortcuts(programKeys(ProgramKey::ClockBack));
    // The open speaker view black and back, as a clicker's blank button does.
    m_menu->addSeparator();
    QAction* blank =
        m_menu->addAction(tr("&Blank speaker view"), m_speakerView, &SpeakerViewSwitch::toggleBlank);
    blank->setCheckable(true);
    blank->setChecked(m_speakerView->view() && m_speakerView->view()->isBlanked());
    blank->setEnabled(m_speakerView->isOpen());
    blank->setShortcuts(programKeys(ProgramKey::BlankSpeakerView));
    m_menu->addSeparator();
    // For a speaker who cannot rely on the colour; its key, N, is the view's own.
    QAction* marks = m_menu->addAction(tr("Signal names and shapes on the speaker view"), m_speakerView,
                                       [view = m_speakerView](bool on) { view->setSignalMarksShown(on); });
    marks->setObjectName(QStringLiteral("SignalMarksAction"));
    marks->setCheckable(true);
    marks->setChecked(m_speakerView->signalMarksShown());
    // For a speaker who cannot see the lamps at all; shown where the system has no voice too, with why.
    QAction* spoken = m_menu->addAction(tr("Signals spoken aloud"), m_spokenSignal,
                                        [signal = m_spokenSignal](bool on) { signal->setOn(on); });
    spoken->setObjectName(QStringLiteral("SpokenSignalAction"));
    spoken->setCheckable(true);
    spoken->setChecked(m_spokenSignal->isOn());
    spoken->setShortcuts(programKeys(ProgramKey::SpokenSignal));
    spoken->setEnabled(m_spokenSignal->isAvailable());
    spoken->setToolTip(m_spokenSignal->isAvailable()
                           ? tr("The computer's voice says each signal as its lamp lights: green, yellow, "
                                "red (F9)")
                           : m_spokenSignal->unavailableReason());
    m_menu->setToolTipsVisible(true);
    // The keys are the keymap's (app/keymap.h), here only shown: the menu's own items take no key.
    for (QAction* action : m_menu->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    m_menu->popup(globalPos);
}
