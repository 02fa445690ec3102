#pragma once

#include <QRect>
#include <QVector>

class QWidget;
class SpeakerView;

// The size the speaker view opens with where it cannot take a screen of its own.
inline constexpr QSize speakerViewWindowSize{640, 360};

// The screen the speaker view takes full-screen: the largest (by area; the first of equals) of
// screens other than the one at mainScreen; -1 when there is no other.
int speakerViewScreenIndex(const QVector<QRect>& screens, int mainScreen);

// Where a window of size opens beside a window whose outer frame is mainFrame, within available:
// to its right where it fits, else to its left, else below, else above, else over its right
// edge; aligned with its top (or left), and always inside available.
QRect besideWindow(const QRect& mainFrame, QSize size, const QRect& available);

// Opens view full-screen on the largest screen without main, or as a window beside main where
// there is one screen only.
void placeSpeakerView(SpeakerView* view, const QWidget* main);
