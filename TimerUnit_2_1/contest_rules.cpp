/*
 * Judges times by stateless comparisons in whole seconds.
 */
#include "TimerUnit_2_1/contest_rules.h"

bool qualifies(int seconds, int minSeconds, int maxSeconds, int graceSeconds, bool noGraceBelow) {
    const int lowest = noGraceBelow ? minSeconds : minSeconds - graceSeconds;
    return seconds >= lowest && seconds <= maxSeconds + graceSeconds;
}

bool isOvertime(int elapsedSeconds, int maxSeconds, int graceSeconds) {
    // With maximum 120 and grace 30, 150 is already overtime, yet still qualifies above.
    return elapsedSeconds >= maxSeconds + graceSeconds;
}
