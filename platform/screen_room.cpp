#include "platform/screen_room.h"

#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// The largest frame measured under the window managers the program is checked with (xfwm4's:
// 5 left and right, 29 above, 5 below), with a pixel to spare on each side.
constexpr QMargins unknownFrame(6, 30, 6, 6);
} // namespace

QSize clientSizeOnScreen(const QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QMargins known = windowFrame(window);
    const QMargins frame = known.isNull() ? unknownFrame : known;
    return wanted.boundedTo(screen->availableGeometry().size().shrunkBy(frame));
}
