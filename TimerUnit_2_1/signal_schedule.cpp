/*
 * Picks out the signals that fall due between two clock ticks, in the order they are to be given.
 */
#include "TimerUnit_2_1/signal_schedule.h"

#include <algorithm>
#include <utility>

QVector<ClockSignal> signalsReached(int previousElapsed, int elapsed, const Thresholds& thresholds,
                                    int applauseSecs) {
    std::array<std::pair<int, ClockSignal>, 4> candidates{{
        {thresholds.minSecs, ClockSignal::Green},
        {thresholds.maxSecs, ClockSignal::Red},
        {thresholds.midSecs, ClockSignal::Yellow},
        {applauseSecs, ClockSignal::Applause},
    }};
    // A stable sort keeps the array's order for equal seconds: thresholds of 0, 0 and 0 give
    // green, red, yellow.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<ClockSignal> reached;
    for (const auto& [second, signal] : candidates)
        if (previousElapsed < second && second <= elapsed)
            reached.append(signal);
    return reached;
}
