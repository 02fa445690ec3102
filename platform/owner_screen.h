#pragma once

class QScreen;
class QWidget;

// The screen a modal window opens on: the one that holds the window it belongs to (its parent's
// top-level window), judged by that window's centre, as a user who moved the main window onto a
// projector expects; the primary screen for a window that belongs to none.
QScreen* ownerScreen(const QWidget* window);
