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
    const int shown =
        m_minimum == m_maximum ? (position >= m_maximum ? 1 : 0) : qBound(m_minimum, position, m_maximum);
    if (shown == value())
        return;
    const int filledBefore = filledWidth();
    // QProgressBar::setValue repaints at once, in a paint and a flush to the screen of its own,
    // every tick of the clock. The bar is painted with the clock's text instead, and only where
    // its filled part changed.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setValue(shown);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    const int filledAfter = filledWidth();
    if (filledAfter != filledBefore) {
        const QRect groove = grooveRect();
        update(groove.left() + qMin(filledBefore, filledAfter), groove.top(),
               qAbs(filledAfter - filledBefore), groove.height());
    }
}

QRect ProgressBar::grooveRect() const {
    return rect().adjusted(1, 1, -1, -1);
}

int ProgressBar::filledWidth() const {
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    return span > 0 ? int(grooveRect().width() * qBound<qint64>(0, done, span) / span) : 0;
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
    const QRect groove = grooveRect();
    painter.fillRect(groove, palette().color(QPalette::Base));
    painter.fillRect(QRect(groove.topLeft(), QSize(filledWidth(), groove.height())), m_barColor);
}
