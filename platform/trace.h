#pragma once

#include <QString>

// An optional trace of what the user sees change (clock text, lamp looks, cues), one line each:
// the monotonic milliseconds and the event. It is written only when the environment variable
// LECTERNLAMP_TRACE names a file, for the end-to-end checks and the benchmarks.
void traceEvent(const QString& event);
