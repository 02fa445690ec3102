#pragma once

class QWidget;

// What the windows of the features beside the main window (the speaker view, the lectern page's
// window, the agenda) share: none of them keeps the program running, since the main window's end
// is the program's; one that is a dialog is a modeless one with a title bar, the system menu and a
// close box. The timer's keys reach the timer from them through TimerSurface::command.
void setUpFeatureWindow(QWidget* window);
