#pragma once

class QWidget;
class TimerSurface;

// Puts the agenda window beside the main window on the main window's screen, smaller down to its
// minimum size where that makes room; where there is none, over the main window's lamps (and the
// frame above them) and nothing else of it where it can: never over the range panel, Start,
// Stop or the clock when a place leaves them free.
void placeAgenda(QWidget* agenda, const TimerSurface* timer);
