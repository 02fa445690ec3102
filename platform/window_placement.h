#pragma once

class QScreen;
class QWidget;

// Centres a top-level window's outer frame on the available area of a screen (the screen less its
// panels). A window manager frames a window some time after it is shown, so a window placed
// before its frame is known is centred by its client area at first and centred again when the
// frame arrives, and again at each frame read until the window manager has finished it, while the
// window stays where it was put. Without a screen given, the window's own screen, which a dialog takes from
// the window it belongs to, or else the primary screen.
void centreOnScreen(QWidget* window, QScreen* screen = nullptr);
