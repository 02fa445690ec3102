#include "platform/form_auto_size.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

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

QSize FormAutoSize::outerSizeFor(const QSize& clientSize) const {
    // The frame and title bar keep their size while the client area changes.
    const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
    return clientSize + frame;
}

void FormAutoSize::relayout(const QSize& newOuter) {
    if (m_remembered.width() > 0 && m_remembered.height() > 0 && newOuter != m_remembered) {
        const double wr = double(newOuter.width()) / m_remembered.width();
        const double hr = double(newOuter.height()) / m_remembered.height();
        for (const Control& c : std::as_const(m_controls))
            c.widget->setGeometry(scaledGeometry(c.widget->geometry(), wr, hr, c.keepSize));
    }
    m_remembered = newOuter;
    emit relaidOut();
}

bool FormAutoSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        relayout(outerSizeFor(static_cast<QResizeEvent*>(event)->size()));
    return QObject::eventFilter(watched, event);
}
