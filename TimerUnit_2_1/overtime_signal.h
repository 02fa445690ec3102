#pragma once

#include "TimerUnit_2_1/contest_rules.h"

#include <QObject>

class PlatformTimer;
class TimerSurface;

// The meeting's rules, and the overtime signal they give: under club rules, from the maximum plus
// the grace until Stop, the views that repeat the lamps flash red, lit for the first half of each
// second of the clock and dark for the second half. Under contest rules there is none. The main
// window shows nothing of it. The agenda window sets the rules; the speaker view and the lectern
// page follow the flashing.
class OvertimeSignal : public QObject {
    Q_OBJECT
public:
    explicit OvertimeSignal(TimerSurface* timer);

    MeetingRules rules() const { return m_rules; }
    void setRules(const MeetingRules& rules);

    bool isOvertime() const { return m_overtime; }
    // Whether the flashing red is lit now; false outside overtime.
    bool isLit() const { return m_overtime && m_lit; }
    // Puts out the red half way through each second; tests fire it.
    PlatformTimer* halfSecondTimer() const { return m_halfSecond; }

signals:
    void rulesChanged(const MeetingRules& rules);
    void overtimeChanged(bool overtime);
    // Lit or dark, at every change while overtime and when it ends.
    void flashChanged(bool lit);

private:
    void followClock();
    void setOvertime(bool overtime);
    void setLit(bool lit);

    TimerSurface* m_timer;
    PlatformTimer* m_halfSecond;
    MeetingRules m_rules;
    bool m_overtime = false;
    bool m_lit = false;
};
