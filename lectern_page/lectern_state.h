#pragma once

#include <QByteArray>

class TimerSurface;

// The timer's state as the lectern page's server sends it to every page: the clock text, the lit
// signal and its lamp's colour, whether a speech is timed, the selected range's minutes, while the
// speaker is in overtime "overtime" (the pages then flash red), and while one is shown the message
// to the speaker, as a compact JSON object (see lectern_page/PROTOCOL.md).
QByteArray lecternStateMessage(const TimerSurface& timer, bool overtime = false);
