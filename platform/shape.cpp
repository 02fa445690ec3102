/*
 * Draws a circle or rectangle with a stored pen and brush. The setters skip an unchanged value,
 * otherwise store it and schedule a repaint, where paintEvent reads it. Context menu requests
 * leave as a signal.
 */
#include "platform/shape.h"

#include <QContextMenuEvent>
#include <QPainter>

Shape::Shape(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind) {
    // Qt fills no background before paintEvent, so the corners around a circle keep what lies
    // behind.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setBrushColor(const QColor& color) {
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style) {
    if (style == m_brushStyle)
        return;
    m_brushStyle = style;
    update();
}

QRect Shape::circleRect() const {
    const int d = qMin(width(), height());
    // A 50 by 31 control gives d = 31 at x = 9, leaving 10 pixels on the right.
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QRect bounds = m_kind == Kind::Circle ? circleRect() : rect();
    if (m_kind == Kind::Circle)
        painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    painter.setPen(m_pen);
    // The outline lies inside the bounds, one pen width wide.
    const qreal half = m_pen.widthF() / 2;
    const QRectF outline = QRectF(bounds).adjusted(half, half, -half, -half);
    // A rectangle one pixel thick would have an outline of zero thickness, so the pen's colour
    // fills it.
    if (m_kind == Kind::Circle)
        painter.drawEllipse(outline);
    else if (bounds.height() <= 1 || bounds.width() <= 1)
        painter.fillRect(bounds, m_pen.color());
    else
        painter.drawRect(outline);
}

void Shape::contextMenuEvent(QContextMenuEvent* event) {
    emit contextPopup(event->pos());
    // No context menu belongs to a shape or anything behind it.
    event->accept();
}
