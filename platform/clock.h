#pragma once

#include <QDateTime>

// Where the program reads the time. The wall clock gives the local date and time of a Start;
// elapsed time comes from the monotonic clock, so setting the computer's clock or a change of
// daylight-saving time during a speech does not move the time shown. Tests install a FakeClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime localNow() const = 0;
    virtual qint64 monotonicMs() const = 0;

    static Clock& current();
    // Installs another clock (nullptr brings back the system clock); the caller keeps ownership.
    static void install(Clock* clock);
};

class SystemClock : public Clock {
public:
    QDateTime localNow() const override;
    qint64 monotonicMs() const override;
};

// A clock that moves only when told to.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2026, 3, 14), QTime(19, 30)));
    QDateTime localNow() const override { return m_wall; }
    qint64 monotonicMs() const override { return m_monotonic; }

    void advanceMs(qint64 ms);
    // Moves the wall clock alone, as when the user sets the computer's clock.
    void setWall(const QDateTime& wall) { m_wall = wall; }

private:
    QDateTime m_wall;
    qint64 m_monotonic = 1'000'000;
};
