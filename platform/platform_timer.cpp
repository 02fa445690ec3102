#include "platform/platform_timer.h"

PlatformTimer::PlatformTimer(QObject* parent)
    : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &PlatformTimer::tick);
}

void PlatformTimer::setEnabled(bool on) {
    if (on == m_timer.isActive())
        return;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
    emit enabledChanged(on);
}

void PlatformTimer::setInterval(int ms) {
    // A new interval on a running timer starts a fresh period, as the timer component does.
    m_timer.setInterval(ms);
    if (m_timer.isActive())
        m_timer.start();
}

bool PlatformTimer::fire() {
    if (!m_timer.isActive())
        return false;
    emit tick();
    return true;
}
