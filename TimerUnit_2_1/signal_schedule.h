#pragma once

#include "TimerUnit_2_1/speech_ranges.h"

#include <QVector>

// What a clock tick sounds or lights: the three lamps and the applause after the maximum.
enum class ClockSignal { Green, Red, Yellow, Applause };

// The signals whose second a tick has reached since the tick before it: each second s with
// previousElapsed < s <= elapsed, so a late tick never loses a lamp or the applause. They come in
// order of their seconds; equal seconds in the order green, red, yellow, applause. After Start the
// previous tick counts as -1, before zero. On one-second ticks this is the plain equality test.
QVector<ClockSignal> signalsReached(int previousElapsed, int elapsed, const Thresholds& thresholds,
                                    int applauseSecs);
