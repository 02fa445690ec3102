#include "app/keymap.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_switch.h"
#include "lectern_page/lectern_page_switch.h"
#include "speaker_message/speaker_message_switch.h"
#include "speaker_view/speaker_view_switch.h"
#include "spoken_signal/spoken_signal.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
bool isTimerCommand(ProgramKey function) {
    return function == ProgramKey::StartStop || function == ProgramKey::Reset ||
           function == ProgramKey::CountDown || function == ProgramKey::NextRange;
}

// Whether a text field with the keyboard keeps the key: the timer's commands (as the main
// window's spin edits keep F1 to F4), Ctrl with the arrows (which step a spin edit) and the context
// menu keys (its own menu). F5 to F9 edit nothing anywhere and act from a field too.
bool leftToTextFields(ProgramKey function) {
    return isTimerCommand(function) || function == ProgramKey::ClockForward ||
           function == ProgramKey::ClockBack || function == ProgramKey::FeaturesMenu;
}
} // namespace

Keymap::Keymap(TimerSurface* timer, SpeakerViewSwitch* speakerView, LecternPageSwitch* lecternPage,
               AgendaSwitch* agenda, SpeakerMessageSwitch* message, SpokenSignal* spokenSignal)
    : QObject(timer)
    , m_timer(timer) {
    setObjectName(QStringLiteral("Keymap"));
    // Shortcuts of the application, held by the main window: they come before the focused control
    // sees the key on whichever of the program's windows is active (so a table never takes one as
    // the start of an edit), and the window system's modal windows shadow them with the main window.
    const auto command = [timer](int key) { return [timer, key] { timer->command(key); }; };
    bind(ProgramKey::StartStop, Qt::ApplicationShortcut, command(Qt::Key_F1));
    bind(ProgramKey::Reset, Qt::ApplicationShortcut, command(Qt::Key_F2));
    bind(ProgramKey::CountDown, Qt::ApplicationShortcut, command(Qt::Key_F3));
    bind(ProgramKey::NextRange, Qt::ApplicationShortcut, command(Qt::Key_F4));
    bind(ProgramKey::SpeakerView, Qt::ApplicationShortcut, [speakerView] { speakerView->toggle(); });
    bind(ProgramKey::LecternPage, Qt::ApplicationShortcut, [lecternPage] { lecternPage->open(); });
    bind(ProgramKey::Agenda, Qt::ApplicationShortcut, [agenda] { agenda->open(); });
    bind(ProgramKey::NextSpeaker, Qt::ApplicationShortcut, [agenda] { agenda->nextSpeaker(); });
    bind(ProgramKey::ClockForward, Qt::ApplicationShortcut,
         [timer] { timer->correctClock(clockCorrectionStep); });
    bind(ProgramKey::ClockBack, Qt::ApplicationShortcut,
         [timer] { timer->correctClock(-clockCorrectionStep); });
    // The clock panel's menu belongs to the main window; elsewhere these keys open the focused
    // control's own menu.
    bind(ProgramKey::FeaturesMenu, Qt::WindowShortcut, [timer] { timer->requestClockPanelMenu(); });
    bind(ProgramKey::BlankSpeakerView, Qt::ApplicationShortcut,
         [speakerView] { speakerView->toggleBlank(); });
    bind(ProgramKey::SpeakerMessage, Qt::ApplicationShortcut, [message] { message->toggle(); });
    bind(ProgramKey::SpokenSignal, Qt::ApplicationShortcut, [spokenSignal] { spokenSignal->toggle(); });
    qApp->installEventFilter(this);
}

Keymap::~Keymap() {
    if (qApp)
        qApp->removeEventFilter(this);
}

QAction* Keymap::action(ProgramKey function) const {
    return m_actions.value(int(function));
}

void Keymap::bind(ProgramKey function, Qt::ShortcutContext context, const std::function<void()>& run) {
    Q_ASSERT(m_actions.size() == int(function));
    auto* action = new QAction(this);
    action->setShortcuts(programKeys(function));
    action->setShortcutContext(context);
    // A held key repeats a command of the timer, as on the main window; a window opens once.
    action->setAutoRepeat(isTimerCommand(function) || function == ProgramKey::ClockForward ||
                          function == ProgramKey::ClockBack);
    connect(action, &QAction::triggered, this, run);
    m_timer->window()->addAction(action);
    m_actions.append(action);
}

bool Keymap::eventFilter(QObject* watched, QEvent* event) {
    // Asked of the focused control (and its parents) before a shortcut is taken: accepted, the key
    // goes to the control as a key press instead.
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QKeyCombination combination = key->keyCombination();
    // A key the window system names only by its text (as the shortcuts find it too).
    if ((combination.key() == Qt::Key(0) || combination.key() == Qt::Key_unknown) && !key->text().isEmpty())
        combination = QKeyCombination(combination.keyboardModifiers(),
                                      Qt::Key(key->text().front().toUpper().unicode()));
    const QKeySequence pressed(combination);
    for (int i = 0; i < m_actions.size(); ++i) {
        if (!m_actions[i]->shortcuts().contains(pressed))
            continue;
        const bool windowsOwn = isTimerCommand(ProgramKey(i)) && widget->window() == m_timer->window();
        // The blank and message keys are a letter and a full stop: wherever they are typed, they are
        // text.
        const bool typed =
            ProgramKey(i) == ProgramKey::BlankSpeakerView || ProgramKey(i) == ProgramKey::SpeakerMessage
                ? takesAsText(widget, key)
                : leftToTextFields(ProgramKey(i)) && keysTypeInto(widget);
        if (typed || windowsOwn) {
            event->accept();
            return true;
        }
        return false;
    }
    return false;
}
