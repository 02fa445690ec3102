// Found beside this file: the bare-window benchmark compiles this file without the project's paths.
#include "platform/window_placement.h"

#include "platform/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// QT_LOGGING_RULES="lecternlamp.placement.debug=true" shows each centring and the frame it went by.
Q_LOGGING_CATEGORY(lcPlacement, "lecternlamp.placement", QtWarningMsg)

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
    qCDebug(lcPlacement) << window->objectName() << "centred on" << area << "with frame" << frame << "at"
                         << window->geometry();
}

// Centres its window again each time the window manager's frame turns out other than the frame
// it was centred by, for as long as the window stays where it was put, and then leaves the window
// where the user puts it.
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
        // Shown again, a window reads no frame until the window manager has framed it anew
        // (kwin): the frame of its last showing, or else its owner's, is the likely one, and
        // centring by it spares the window a jump when the frame comes.
        if (m_frame.isNull())
            m_frame = m_lastFrame;
        if (m_frame.isNull() && m_window->parentWidget())
            m_frame = windowFrame(m_window->parentWidget()->window());
        m_following = true;
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The frame becomes known with no event of its own: openbox moves no client when it
        // frames a dialog, so Qt learns of it by the next event it handles for the window. It
        // counts only once the window is mapped: a window manager builds the frame before it
        // maps the window, and a frame read meanwhile can be the unfinished one (openbox's
        // already sized, the client still in its corner: no left and top, all on the right and
        // bottom). KWin under Xwayland can map the window before it has moved the client into
        // place, so even a frame read after the mapping may be that unfinished one: the window
        // follows every frame it reads until the user moves it.
        if (m_following && watched == m_window && m_window->isVisible() && isMapped()) {
            const QMargins frame = windowFrame(m_window);
            if (!frame.isNull())
                m_lastFrame = frame;
            if (!frame.isNull() && frame != m_frame) {
                // A window manager that frames a window keeps either the client or the frame's
                // corner where it was; anywhere else, the user has moved the window meanwhile.
                const QPoint client = m_window->geometry().topLeft();
                const QPoint corner = client - QPoint(frame.left(), frame.top());
                qCDebug(lcPlacement) << m_window->objectName() << "frame now" << frame << "client at"
                                     << client << "placed at" << m_placedClient;
                if (m_screen && (client == m_placedClient || corner == m_placedCorner)) {
                    m_frame = frame;
                    // Not from inside the event (a paint, say) that brought the news.
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (m_screen)
                                place();
                        },
                        Qt::QueuedConnection);
                } else {
                    m_following = false;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place() {
        placeCentred(m_window, m_screen, m_frame);
        m_placedClient = m_window->geometry().topLeft();
        m_placedCorner = m_placedClient - QPoint(m_frame.left(), m_frame.top());
    }

    bool isMapped() const {
        const QWindow* handle = m_window->windowHandle();
        return handle && handle->isExposed();
    }

    QWidget* m_window;
    QPointer<QScreen> m_screen;
    QMargins m_frame;
    QMargins m_lastFrame;
    QPoint m_placedClient;
    QPoint m_placedCorner;
    bool m_following = false;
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
