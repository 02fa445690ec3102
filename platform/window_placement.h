#pragma once

class QScreen;
class QWidget;

// Centres a top-level window on the available area of a screen (the screen less its panels): the
// window's outer frame where the frame is known, its client area before it has one. Without a
// screen given, the window's own screen, which a dialog takes from the window it belongs to, or
// else the primary screen.
void centreOnScreen(QWidget* window, QScreen* screen = nullptr);
