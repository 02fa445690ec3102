#include "TimerUnit_2_1/overtime_signal.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "platform/platform_timer.h"

OvertimeSignal::OvertimeSignal(TimerSurface* timer)
    : QObject(timer)
    , m_timer(timer)
    , m_halfSecond(new PlatformTimer(this)) {
    setObjectName(QStringLiteral("OvertimeSignal"));
    m_halfSecond->setInterval(500);
    connect(m_halfSecond, &PlatformTimer::tick, this, [this] {
        m_halfSecond->setEnabled(false);
        setLit(false);
    });
    connect(timer, &TimerSurface::clockTextChanged, this, &OvertimeSignal::followClock);
    connect(timer, &TimerSurface::runningChanged, this, &OvertimeSignal::followClock);
}

void OvertimeSignal::setRules(const MeetingRules& rules) {
    if (rules == m_rules)
        return;
    m_rules = rules;
    emit rulesChanged(rules);
    followClock();
}

void OvertimeSignal::followClock() {
    // While the clock runs its bar spans the speech's range, up to the maximum.
    const bool overtime =
        m_timer->isRunning() && !m_rules.contest &&
        ::isOvertime(m_timer->elapsedSeconds(), m_timer->barMaximum(), m_rules.graceSeconds);
    setOvertime(overtime);
    if (!overtime)
        return;
    // Each second of the clock lights the red again, and half a second later puts it out.
    setLit(true);
    m_halfSecond->setEnabled(false);
    m_halfSecond->setEnabled(true);
}

void OvertimeSignal::setOvertime(bool overtime) {
    if (overtime == m_overtime)
        return;
    m_overtime = overtime;
    if (!overtime) {
        m_halfSecond->setEnabled(false);
        setLit(false);
    }
    emit overtimeChanged(overtime);
}

void OvertimeSignal::setLit(bool lit) {
    if (lit == m_lit)
        return;
    m_lit = lit;
    emit flashChanged(lit);
}
