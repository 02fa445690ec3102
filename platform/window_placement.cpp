// Found beside this file: the bare-window benchmark compiles this file without the project's paths.
#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window, QScreen* screen) {
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the window is first shown its frame geometry is its client geometry.
    const QSize outer = window->frameGeometry().size();
    // move() places the frame's top-left corner.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}
