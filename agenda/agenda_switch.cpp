/*
 * Binds F7 on the main window to one agenda window, made on demand, which each further press shows
 * again and brings to the front.
 */
#include "agenda/agenda_switch.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_window.h"

#include <QShortcut>

AgendaSwitch::AgendaSwitch(TimerSurface* timer, OvertimeSignal* overtime)
    : QObject(timer)
    , m_timer(timer)
    , m_overtime(overtime) {
    setObjectName(QStringLiteral("AgendaSwitch"));
    // As F5 and F6: a shortcut of the window, before any control sees the key.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), timer->window());
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &AgendaSwitch::open);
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
