/*
 * Gives callers one process-wide clock: the installed one, or else a system clock made at first
 * use.
 */
#include "platform/clock.h"

#include <QElapsedTimer>

namespace {
Clock* installedClock = nullptr;

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}
} // namespace

Clock& Clock::current() {
    return installedClock ? *installedClock : systemClock();
}

// Only the pointer is kept, so a clock has to stay alive until another, or nullptr, is installed.
void Clock::install(Clock* clock) {
    installedClock = clock;
}

QDateTime SystemClock::localNow() const {
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMs() const {
    // Milliseconds of the system's monotonic clock, comparable between processes.
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

FakeClock::FakeClock(const QDateTime& start)
    : m_wall(start) {}

// Both times move by the same amount: 1500 ms takes 19:30:00 to 19:30:01.5 and 1000000 to 1001500.
void FakeClock::advanceMs(qint64 ms) {
    m_monotonic += ms;
    m_wall = m_wall.addMSecs(ms);
}
