#include "app/clock_panel_menu.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "app/keymap.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "spoken_signal/spoken_signal.h"

#include <QAction>

ClockPanelMenu::ClockPanelMenu(TimerSurface* timer, const Keymap* keymap, SpeakerViewSwitch* speakerView,
                               SpokenSignal* spokenSignal)
    : QObject(timer)
    , m_timer(timer)
    , m_keymap(keymap)
    , m_speakerView(speakerView)
    , m_spokenSignal(spokenSignal) {
    connect(timer, &TimerSurface::clockPanelMenuRequested, this, &ClockPanelMenu::popUp);
    timer->setClockPanelToolTip(tr("Right-click or Shift+F10: speaker view, lectern page, agenda, clock "
                                   "correction, message to the speaker"));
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
    // An item does what its keys do, through the keymap's action, and shows them.
    const auto addItem = [this](const QString& text, ProgramKey function) {
        QAction* keys = m_keymap->action(function);
        QAction* item = m_menu->addAction(text, keys, &QAction::trigger);
        item->setShortcuts(keys->shortcuts());
        return item;
    };
    QAction* speakerView = addItem(tr("&Speaker view"), ProgramKey::SpeakerView);
    speakerView->setCheckable(true);
    speakerView->setChecked(m_speakerView->isOpen());
    addItem(tr("&Lectern page on phones…"), ProgramKey::LecternPage);
    addItem(tr("Meeting &agenda…"), ProgramKey::Agenda);
    QAction* next = addItem(tr("&Next speaker"), ProgramKey::NextSpeaker);
    next->setEnabled(!m_timer->isRunning());
    // The running clock moved when it was started late or early, as + and − on the speaker view.
    m_menu->addSeparator();
    const bool running = m_timer->isRunning();
    addItem(tr("Clock &forward 5 s"), ProgramKey::ClockForward)->setEnabled(running);
    addItem(tr("Clock &back 5 s"), ProgramKey::ClockBack)->setEnabled(running);
    // The open speaker view black and back, as a clicker's blank button does.
    m_menu->addSeparator();
    QAction* blank = addItem(tr("&Blank speaker view"), ProgramKey::BlankSpeakerView);
    blank->setCheckable(true);
    blank->setChecked(m_speakerView->view() && m_speakerView->view()->isBlanked());
    blank->setEnabled(m_speakerView->isOpen());
    // What the key does: a message asked for while none is shown, else the one shown cleared.
    addItem(m_timer->message().isEmpty() ? tr("&Message to the speaker…") : tr("&Clear message"),
            ProgramKey::SpeakerMessage)
        ->setObjectName(QStringLiteral("SpeakerMessageAction"));
    m_menu->addSeparator();
    // For a speaker who cannot rely on the colour; its key, N, is the view's own.
    QAction* marks = m_menu->addAction(tr("Signal names and shapes on the speaker view"), m_speakerView,
                                       [view = m_speakerView](bool on) { view->setSignalMarksShown(on); });
    marks->setObjectName(QStringLiteral("SignalMarksAction"));
    marks->setCheckable(true);
    marks->setChecked(m_speakerView->signalMarksShown());
    // For a speaker who cannot see the lamps at all; shown where the system has no voice too, with why.
    QAction* spoken = addItem(tr("Signals spoken aloud"), ProgramKey::SpokenSignal);
    spoken->setObjectName(QStringLiteral("SpokenSignalAction"));
    spoken->setCheckable(true);
    spoken->setChecked(m_spokenSignal->isOn());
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
