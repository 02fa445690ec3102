#pragma once

#include <Qt>

class QShowEvent;
class QWidget;

// What the program's modal windows (the about window, the report window, the name prompt) share.

// A fixed dialog frame: a title bar with the system menu and a close box, no minimise or maximise
// button, no resizing.
inline constexpr Qt::WindowFlags modalWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Centres the window on the screen that holds the window it belongs to, each time the program
// shows it; a showing by the window system (a window brought back from the taskbar) leaves it where
// the user sees it. Call from the window's showEvent once its size is final, before the base
// class's showEvent.
void placeModalWindow(QWidget* window, const QShowEvent* event);
