/*
 * Reads the native window's frame margins, giving empty ones without a handle or with any negative
 * side.
 */
#include "platform/window_frame.h"

#include <QWidget>
#include <QWindow>

QMargins windowFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}
