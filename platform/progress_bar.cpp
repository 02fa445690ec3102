#include "platform/progress_bar.h"

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent) {
    setTextVisible(false);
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
    // One continuous bar in exactly this colour, whatever the style would shade it with.
    setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(color.name()));
}
