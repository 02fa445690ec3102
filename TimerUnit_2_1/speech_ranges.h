#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// One preset speech range of the range panel: its radio button's layout name and caption, which
// the control table takes, and its minutes. The main window shows the caption translated; an
// agenda file holds it as it is written here.
struct PresetRange {
    const char* buttonName;
    const char* caption;
    int minMinutes;
    int maxMinutes;
};

// The nine presets in the order Start tests them, longest first; the manual range comes last.
inline constexpr std::array<PresetRange, 9> presetRanges{{
    {"button1520", QT_TRANSLATE_NOOP("MainWindow", "15 - 20 minutes"), 15, 20},
    {"button1215", QT_TRANSLATE_NOOP("MainWindow", "12 - 15 minutes"), 12, 15},
    {"button1012", QT_TRANSLATE_NOOP("MainWindow", "10 - 12 minutes"), 10, 12},
    {"button0810", QT_TRANSLATE_NOOP("MainWindow", "08 - 10 minutes"), 8, 10},
    {"button0608", QT_TRANSLATE_NOOP("MainWindow", "06 - 08 minutes"), 6, 8},
    {"button0507", QT_TRANSLATE_NOOP("MainWindow", "05 - 07 minutes"), 5, 7},
    {"button0406", QT_TRANSLATE_NOOP("MainWindow", "04 - 06 minutes"), 4, 6},
    {"button0203", QT_TRANSLATE_NOOP("MainWindow", "02 - 03 minutes"), 2, 3},
    {"button0102", QT_TRANSLATE_NOOP("MainWindow", "01 - 02 minutes"), 1, 2},
}};

// The largest minimum and maximum, in minutes, that the manual range's spin edits take.
inline constexpr int manualMinimumLimit = 60;
inline constexpr int manualMaximumLimit = 120;

// The id in the range group of the manual range; the presets have their index in presetRanges.
inline constexpr int manualRangeId = int(presetRanges.size());

// The thresholds of a range in seconds: green, yellow and red.
struct Thresholds {
    int minSecs = 0;
    int midSecs = 0;
    int maxSecs = 0;
};

// Half way is (minimum + (maximum - minimum) / 2) minutes, rounded to whole seconds; for whole
// minutes that is always 30 × (minimum + maximum), also when the minimum exceeds the maximum.
Thresholds thresholdsFor(int minMinutes, int maxMinutes);

// The elapsed time as the clock shows it: minutes and seconds of at least two digits each, joined
// by " : ". Minutes count on past 59 ("61 : 05").
QString elapsedClockText(int elapsedSecs);

// The clock's text at rest, before a speech and after the clock is reset.
inline constexpr char restingClockText[] = "00 : 00";
