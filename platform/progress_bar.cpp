#include "platform/progress_bar.h"

#include <QPainter>

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent) {
    setTextVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent); // see paintEvent
    QProgressBar::setRange(m_minimum, m_maximum);
}

void ProgressBar::setBarRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    if (m_minimum == m_maximum)
        QProgressBar::setRange(0, 1);
    else
        QProgressBar::setRange(m_minimum, m_maximum);
    display(m_position);
}

void ProgressBar::setPosition(int position) {
    m_position = position;
    display(position);
}

void ProgressBar::display(int position) {
    if (m_minimum == m_maximum)
        setValue(position >= m_maximum ? 1 : 0);
    else
        setValue(qBound(m_minimum, position, m_maximum));
}

void ProgressBar::setBarColor(const QColor& color) {
    m_barColor = color;
    update();
}

void ProgressBar::paintEvent(QPaintEvent*) {
    // One continuous bar in exactly the bar colour on a plain framed groove, every pixel painted.
    // Painted here rather than by the style: the style's bar, with its gradients and rounded
    // outlines, cost each tick of the clock about half as much as drawing the clock's text.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect groove = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(groove, palette().color(QPalette::Base));
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    const int filled = span > 0 ? int(groove.width() * qBound<qint64>(0, done, span) / span) : 0;
    painter.fillRect(QRect(groove.topLeft(), QSize(filled, groove.height())), m_barColor);
}
