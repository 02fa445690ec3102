#include "platform/owner_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QScreen* ownerScreen(const QWidget* window) {
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner)
        return QGuiApplication::primaryScreen();
    // Where the window system tells a window's place (X11), the owner's centre names the monitor;
    // where it does not (Wayland), the screen the window system says the owner is on.
    if (QScreen* screen = QGuiApplication::screenAt(owner->frameGeometry().center()))
        return screen;
    return owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
}
