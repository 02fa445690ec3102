#pragma once

#include <memory>

class TForm1;

// Names the application object as the program runs it: its name and its desktop entry.
void nameApplication();

// The program's windows, made in order: the main window first, so that it becomes the
// application's main window; then what makes the about and report windows at their first use
// (AboutBox and Form2), hidden until they are shown modally and belonging to the main window (they
// open on its screen, and the window system keeps them above it); then the features beside the
// main window, which reach it through its surface and make their windows at their first use.
// Form1, AboutBox and Form2 stand for the windows while it lives. Needs the application object.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& mainWindow() const { return *m_mainWindow; }
    // Shows the main window centred on the primary screen.
    void showMainWindow();

private:
    std::unique_ptr<TForm1> m_mainWindow;
};
