#pragma once

#include <QLoggingCategory>
#include <QString>

class QWidget;

// The timing trace of what the user sees change (clock text, lamp looks, cues, windows painted),
// one line each: the monotonic milliseconds and the event. Off by default; the end-to-end checks
// and the benchmarks switch it on with QT_LOGGING_RULES="lecternlamp.timing.debug=true" and read
// it from the program's standard error.
Q_DECLARE_LOGGING_CATEGORY(lcTiming)

void traceEvent(const QString& event);

// Traces event once the first paint of window has been handed to the screen.
void traceFirstPaint(QWidget* window, const QString& event);
