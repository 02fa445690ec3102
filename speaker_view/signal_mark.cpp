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

QRect signalShapeRect(const QRect& area, int nameWidth) {
    // The shape and the name side by side, the pair centred in the area.
    const int side = area.height();
    const int gap = side / 3;
    const int total = qMin(area.width(), side + gap + nameWidth);
    return QRect(area.center().x() - total / 2, area.top(), side, side);
}

void paintSignalMark(QPainter& painter, const QRect& area, TimerSignal signal, const QString& name,
                     const QColor& colour) {
    if (signal == TimerSignal::None || area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = nameFont(painter, area.height());
    const int nameWidth = QFontMetrics(font).horizontalAdvance(name);
    const QRect shape = signalShapeRect(area, nameWidth);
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
    const QRect text(shape.right() + 1 + shape.width() / 3, area.top(),
                     qMax(0, area.right() - shape.right() - shape.width() / 3), area.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.restore();
}
