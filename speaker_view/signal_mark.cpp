#include "speaker_view/signal_mark.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
// Below this a name is hard to read across a room, and the band is better left empty.
constexpr int smallestMark = 16;

QFont nameFont(const QPainter& painter, int height) {
    QFont font = painter.font();
    font.setBold(true);
    // The letters' cap height about the shape's: a font's pixel size includes room for accents.
    font.setPixelSize(qMax(1, height * 3 / 4));
    return font;
}
} // namespace

QRect signalMarkArea(QSize window, const QRect& clock) {
    const int band = clock.isValid() ? clock.top() : window.height() / 3;
    const int height = band * 3 / 5;
    if (height < smallestMark)
        return {};
    QRect area(0, 0, window.width() * 9 / 10, height);
    area.moveCenter(QPoint(window.width() / 2, band / 2));
    return area;
}

QRect signalShapeRect(const QRect& area, int nameWidth, Qt::LayoutDirection direction) {
    // The shape and the name side by side, the pair centred in the area; the shape comes first in
    // the reading order.
    const int side = area.height();
    const int gap = side / 3;
    const int total = qMin(area.width(), side + gap + nameWidth);
    const int left = area.center().x() - total / 2;
    return QRect(direction == Qt::RightToLeft ? left + total - side : left, area.top(), side, side);
}

void paintSignalMark(QPainter& painter, const QRect& area, TimerSignal signal, const QString& name,
                     const QColor& colour) {
    if (signal == TimerSignal::None || area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = nameFont(painter, area.height());
    const int nameWidth = QFontMetrics(font).horizontalAdvance(name);
    const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    const QRect shape = signalShapeRect(area, nameWidth, painter.layoutDirection());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (signal) {
    case TimerSignal::Green:
        painter.drawEllipse(shape);
        break;
    case TimerSignal::Yellow: {
        QPainterPath triangle;
        triangle.moveTo(shape.left() + shape.width() / 2.0, shape.top());
        triangle.lineTo(shape.right() + 1, shape.bottom() + 1);
        triangle.lineTo(shape.left(), shape.bottom() + 1);
        triangle.closeSubpath();
        painter.drawPath(triangle);
        break;
    }
    case TimerSignal::Red:
        painter.drawRect(shape);
        break;
    case TimerSignal::None:
        break;
    }
    painter.setFont(font);
    painter.setPen(colour);
    const int gap = shape.width() / 3;
    const QRect text =
        rightToLeft ? QRect(area.left(), area.top(), qMax(0, shape.left() - gap - area.left()), area.height())
                    : QRect(shape.right() + 1 + gap, area.top(), qMax(0, area.right() - shape.right() - gap),
                            area.height());
    // Against the shape on either side: a plain AlignLeft turns to the right in a right-to-left
    // layout.
    painter.drawText(
        text, Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft), name);
    painter.restore();
}
