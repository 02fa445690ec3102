#pragma once

#include <QRect>
#include <QVector>

class QWidget;
class SpeakerView;
class TimerSurface;

// The size the speaker view opens with where it cannot take a screen of its own.
inline constexpr QSize speakerViewWindowSize{640, 360};

// The screen the speaker view takes full-screen: the largest (by area; the first of equals) of
// screens other than the one at mainScreen; -1 when there is no other.
int speakerViewScreenIndex(const QVector<QRect>& screens, int mainScreen);

// Where a window of size opens beside a window whose outer frame is mainFrame, within available:
// to its right where it fits, else to its left, else below, else above, aligned with its top (or
// left). Where none fits, it goes where it covers the least of mainFrame outside coverable (the
// part it may cover), then the least of mainFrame: into a corner of available or against
// coverable's edge. Always inside available.
QRect besideWindow(const QRect& mainFrame, QSize size, const QRect& available, const QRect& coverable);

// Opens view full-screen on the largest screen without main, or as a window beside main where
// there is one screen only, covering no more than main's lamps where it must cover it.
void placeSpeakerView(SpeakerView* view, const TimerSurface* timer);
