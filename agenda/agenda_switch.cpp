#include "agenda/agenda_switch.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_window.h"

AgendaSwitch::AgendaSwitch(TimerSurface* timer, OvertimeSignal* overtime)
    : QObject(timer)
    , m_timer(timer)
    , m_overtime(overtime) {
    setObjectName(QStringLiteral("AgendaSwitch"));
}

// The window is a child of the main window and may be gone already; the QPointer is null then and
// the delete does nothing.
AgendaSwitch::~AgendaSwitch() {
    delete m_window;
}

AgendaWindow* AgendaSwitch::window() const {
    return m_window;
}

bool AgendaSwitch::isOpen() const {
    return m_window && m_window->isVisible();
}

void AgendaSwitch::open() {
    if (!m_window)
        m_window = new AgendaWindow(m_timer, m_overtime);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AgendaSwitch::nextSpeaker() {
    // Before the agenda has a window there is no speaker to call: the agenda opens, empty, for the
    // speakers to be entered.
    if (!m_window)
        open();
    else
        m_window->nextSpeaker();
}
