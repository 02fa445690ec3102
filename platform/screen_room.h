#pragma once

#include <QSize>

class QWidget;

// The client size a window of the program opens at: the size it wants, no larger than the
// available area of the screen it opens on (the screen less its panels) leaves inside the window's
// frame, so that the whole window and every control on it can be seen on a small laptop's screen
// or a projector's. Before the window manager has framed the window its frame is not known: room
// is kept for the largest frame the program has been seen in.
QSize clientSizeOnScreen(const QWidget* window, QSize wanted);
