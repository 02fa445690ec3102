#pragma once

#include "TimerUnit_2_1/timer_surface.h"

#include <QRect>

class QPainter;

// The lit signal told by more than its colour, for a speaker who cannot tell green from red or
// cannot see the colour well: a shape whose outline differs from signal to signal (green a circle,
// yellow a triangle standing on its base, red a square) beside the signal's name. Drawn in the
// clock text's colour over the signal's own, so it stands out as the digits do.

// Where the mark goes in a view of `window` whose clock text takes `clock`: centred in the band
// above the clock, as high as most of that band, so that it never covers a digit. Empty when the
// band is too thin to hold a readable mark.
QRect signalMarkArea(QSize window, const QRect& clock);
// The shape's square within the area, as high as it: before the name in the reading order (at
// its right in a right-to-left language).
QRect signalShapeRect(const QRect& area, int nameWidth, Qt::LayoutDirection direction);
// Paints the shape and `name` into `area` in `colour`; nothing for TimerSignal::None.
void paintSignalMark(QPainter& painter, const QRect& area, TimerSignal signal, const QString& name,
                     const QColor& colour);
