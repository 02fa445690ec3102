// Found beside this file: the bare-window benchmark compiles this file without the project's paths.
#include "platform/window_placement.h"

#include "platform/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

void placeCentred(QWidget* window, QScreen* screen, const QMargins& frame) {
    const QRect area = screen->availableGeometry();
    // The outer size is the client size and the frame: frameGeometry() of a window being shown
    // can still be a placeholder (1 x 1) that is no frame at all.
    const QSize outer = window->size().grownBy(frame);
    const QPoint outerTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // The client's place, given as such: move() would hand the frame's corner to Qt, which
    // reads it by the frame Qt itself knows at that moment, not by this one.
    window->setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

// Centres its window again when the window manager's frame arrives or changes after the window
// was centred, and then leaves the window where the user puts it.
class FrameCentring : public QObject {
public:
    static constexpr const char* name = "lecternlamp_frameCentring";

    explicit FrameCentring(QWidget* window)
        : QObject(window)
        , m_window(window) {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }

    void centre(QScreen* screen) {
        m_screen = screen;
        m_frame = windowFrame(m_window);
        // A frame already known is the one the window manager gives at this showing.
        m_waiting = m_frame.isNull();
        placeCentred(m_window, screen, m_frame);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The frame becomes known with no event of its own: openbox moves no client when it
        // frames a dialog, so Qt learns of it by the next event it handles for the window. It
        // counts only once the window is mapped: a window manager builds the frame before it
        // maps the window, and a frame read meanwhile can be the unfinished one (openbox's
        // already sized, the client still in its corner: no left and top, all on the right and
        // bottom).
        if (m_waiting && watched == m_window && m_window->isVisible() && isMapped()) {
            const QMargins frame = windowFrame(m_window);
            if (frame != m_frame && !frame.isNull() && m_screen) {
                m_frame = frame;
                m_waiting = false;
                // Not from inside the event (a paint, say) that brought the news.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (m_screen)
                            placeCentred(m_window, m_screen, m_frame);
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isMapped() const {
        const QWindow* handle = m_window->windowHandle();
        return handle && handle->isExposed();
    }

    QWidget* m_window;
    QPointer<QScreen> m_screen;
    QMargins m_frame;
    bool m_waiting = false;
};
} // namespace

void centreOnScreen(QWidget* window, QScreen* screen) {
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    auto* centring = static_cast<FrameCentring*>(
        window->findChild<QObject*>(QLatin1String(FrameCentring::name), Qt::FindDirectChildrenOnly));
    if (!centring)
        centring = new FrameCentring(window);
    centring->centre(screen);
}
