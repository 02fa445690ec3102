#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager has put around a top-level window, as the window system reports it
// now. Qt asks the window system each time: the frame is known only once the window manager has
// framed the window. None before the window has a native window, none where the window system
// gives no frame (a bare X server, Wayland), and none while a window that is not yet mapped
// reports a side below zero, which no frame has.
QMargins windowFrame(const QWidget* window);
