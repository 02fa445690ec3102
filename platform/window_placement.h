#pragma once

class QScreen;
class QWidget;

// Centres a top-level window's outer frame on the available area of a screen (the screen less its
// panels). A window manager frames a window some time after it is shown, so a window placed
// before its frame is known is centred by its client area at first and centred again, once, when
// the frame arrives. Without a screen given, the window's own screen, which a dialog takes from
// the window it belongs to, or else the primary screen.
void centreOnScreen(QWidget* window, QScreen* screen = nullptr);
