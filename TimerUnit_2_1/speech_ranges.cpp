/*
 * Converts a range's minutes to thresholds and seconds to clock text.
 */
#include "TimerUnit_2_1/speech_ranges.h"

#include <cmath>

Thresholds thresholdsFor(int minMinutes, int maxMinutes) {
    // 5 and 7 minutes give (5 + 1) * 60 = 360 seconds.
    const long double mid = (minMinutes + static_cast<long double>(maxMinutes - minMinutes) / 2) * 60;
    return {minMinutes * 60, static_cast<int>(std::llround(mid)), maxMinutes * 60};
}

QString elapsedClockText(int elapsedSecs) {
    return QString::asprintf("%.2d : %.2d", elapsedSecs / 60, elapsedSecs % 60);
}
