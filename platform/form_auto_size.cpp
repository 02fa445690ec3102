#include "platform/form_auto_size.h"

#include "platform/window_frame.h"
#include <QEvent>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

Q_LOGGING_CATEGORY(lcLayout, "lecternlamp.layout", QtWarningMsg)

int roundHalfEven(double value) {
    constexpr double limit = QWIDGETSIZE_MAX;
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}

QRect scaledGeometry(const QRect& geometry, double wr, double hr, bool keepSize) {
    int width = geometry.width();
    int height = geometry.height();
    if (!keepSize) {
        width = roundHalfEven(width * wr);
        height = roundHalfEven(height * hr);
    }
    return QRect(roundHalfEven(geometry.x() * wr), roundHalfEven(geometry.y() * hr), width, height);
}

FormAutoSize::FormAutoSize(QWidget* window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
}

void FormAutoSize::addControl(QWidget* control, bool keepSize) {
    m_controls.append({control, keepSize});
}

QMargins FormAutoSize::frame() const {
    if (m_frameSource)
        return m_frameSource();
    return windowFrame(m_window);
}

QSize FormAutoSize::rememberedOuterSize() const {
    if (!m_rememberedClient.isValid())
        return {};
    // A frame that was not known at the last change is taken as it is now: it arrived later.
    return m_rememberedClient.grownBy(m_rememberedFrame.isNull() ? frame() : m_rememberedFrame);
}

void FormAutoSize::scale(const QSize& oldOuter, const QSize& newOuter) {
    if (oldOuter.width() <= 0 || oldOuter.height() <= 0 || newOuter == oldOuter)
        return;
    const double wr = double(newOuter.width()) / oldOuter.width();
    const double hr = double(newOuter.height()) / oldOuter.height();
    for (const Control& c : std::as_const(m_controls))
        c.widget->setGeometry(scaledGeometry(c.widget->geometry(), wr, hr, c.keepSize));
}

void FormAutoSize::relayout(const QSize& newOuter) {
    // A frame told just before this resize came with it: the step is from the outer size with the
    // frame before it, as the window was.
    m_pendingFrame.reset();
    const QMargins newFrame = frame();
    m_lastChange = {};
    if (m_rememberedClient.isValid()) {
        m_lastChange.fromClient = m_rememberedClient;
        m_lastChange.fromFrame = m_rememberedFrame;
        for (const Control& c : std::as_const(m_controls))
            m_lastChange.places.append(c.widget->geometry());
    }
    scale(rememberedOuterSize(), newOuter);
    m_rememberedClient = newOuter.shrunkBy(newFrame);
    m_rememberedFrame = newFrame;
    emit relaidOut();
}

void FormAutoSize::frameChanged(const QMargins& newFrame) {
    qCDebug(lcLayout) << "frame" << m_rememberedFrame << "is now" << newFrame;
    // A frame that arrives after the first size changes nothing.
    if (m_rememberedFrame.isNull() || m_lastChange.places.size() != m_controls.size()) {
        m_rememberedFrame = newFrame;
        return;
    }
    // A changed frame comes with a resize (maximised, restored), which the window manager may tell
    // before the frame or after it. Whether a resize follows is known once the events already
    // waiting have been delivered: until then the frame waits.
    const bool waiting = m_pendingFrame.has_value();
    m_pendingFrame = newFrame;
    if (!waiting)
        QMetaObject::invokeMethod(this, &FormAutoSize::frameCameAfterItsResize, Qt::QueuedConnection);
}

void FormAutoSize::frameCameAfterItsResize() {
    if (!m_pendingFrame)
        return; // a resize came after the frame and took it
    const QMargins newFrame = *std::exchange(m_pendingFrame, std::nullopt);
    qCDebug(lcLayout) << "frame" << newFrame << "came after its resize";
    m_rememberedFrame = newFrame;
    // The last resize is laid out again, from the places before it, to the outer size it really
    // gave.
    for (qsizetype i = 0; i < m_controls.size(); ++i)
        m_controls[i].widget->setGeometry(m_lastChange.places[i]);
    const QMargins fromFrame = m_lastChange.fromFrame.isNull() ? newFrame : m_lastChange.fromFrame;
    scale(m_lastChange.fromClient.grownBy(fromFrame), m_rememberedClient.grownBy(newFrame));
    emit relaidOut();
}

bool FormAutoSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        qCDebug(lcLayout) << "resized to" << m_window->size() << "frame" << frame();
        // The frame and title bar keep their size while the client area changes.
        relayout(static_cast<QResizeEvent*>(event)->size().grownBy(frame()));
    } else if (event->type() == QEvent::Move && m_window->size() == m_rememberedClient &&
               frame() != m_pendingFrame.value_or(m_rememberedFrame)) {
        // The window manager moves the client when it frames it or changes the frame.
        frameChanged(frame());
    }
    return QObject::eventFilter(watched, event);
}
