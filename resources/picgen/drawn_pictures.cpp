/*
 * Paints the watch icons and the emblem with QPainter from fixed coordinates, in layers, so later
 * shapes cover parts of earlier ones. Both icon functions share paintWatch, which works in a
 * square of 32 units: one uses it unscaled and reduces the colours to a palette, the other scales
 * the painter first and keeps full colour. The emblem has its own coordinates and a transparent
 * ground.
 */
#include "drawn_pictures.h"

#include "palette_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor gold(218, 170, 40);
const QColor darkGold(140, 96, 16);
const QColor paleGold(255, 226, 130);
const QColor navy(24, 44, 104);
const QColor teal(0, 128, 128);

// Angles run clockwise from the top. The cosine is negated because y grows downwards: 0 degrees
// lies straight above the centre, 90 degrees to its right.
QPointF onCircle(QPointF centre, double radius, double degreesFromTwelve) {
    const double radians = degreesFromTwelve * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// The watch on its teal ground in a 32 x 32 square; the painter's transformation sets the size.
void paintWatch(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QImage has undefined pixels and the callers do not fill it; this opaque ground covers
    // the whole square at every scale.
    painter.fillRect(QRectF(0.0, 0.0, 32.0, 32.0), teal);

    const QPointF centre(16.0, 18.5);
    // The bow and the crown above the case.
    painter.setPen(QPen(darkGold, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(16.0, 3.6), 2.6, 2.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRect(QRectF(14.0, 5.0, 4.0, 2.5));

    // The light's centre sits up and left of the case's. The far rim is about 17.7 units from it,
    // beyond the radius of 14, and so takes the last colour, dark gold.
    QRadialGradient caseShine(centre - QPointF(4.0, 4.0), 14.0);
    caseShine.setColorAt(0.0, paleGold);
    caseShine.setColorAt(0.6, gold);
    caseShine.setColorAt(1.0, darkGold);
    painter.setPen(QPen(darkGold, 1.0));
    painter.setBrush(caseShine);
    painter.drawEllipse(centre, 12.0, 12.0);

    // The dial covers the case up to radius 9 and leaves a gold ring three units wide.
    painter.setPen(QPen(darkGold, 0.8));
    painter.setBrush(QColor(255, 250, 232));
    painter.drawEllipse(centre, 9.0, 9.0);

    painter.setPen(QPen(QColor(60, 40, 20), 1.0));
    for (int hour = 0; hour < 12; hour += 3)
        painter.drawLine(onCircle(centre, 8.0, hour * 30.0), onCircle(centre, 6.5, hour * 30.0));
    painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    // An hour is 30 degrees and a minute 6, hence 10 * 30 = 300 here and 10 * 6 = 60 for the
    // longer hand.
    painter.drawLine(centre, onCircle(centre, 4.5, 300.0)); // ten o'clock
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, onCircle(centre, 7.0, 60.0)); // ten past
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkGold);
    painter.drawEllipse(centre, 1.1, 1.1);
}
} // namespace

QImage windowIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    QPainter painter(&image);
    paintWatch(painter);
    // Ending the painter completes the drawing and releases the image before its pixels are read.
    painter.end();
    return toPaletteImageReduced(image);
}

QImage desktopIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Scaling the painter rather than a finished picture redraws shapes and pen widths at the
    // target size; 64 pixels give a factor of 2.
    painter.scale(size / 32.0, size / 32.0);
    paintWatch(painter);
    painter.end();
    return image;
}

QImage aboutEmblem() {
    QImage image(108, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF lamp(54.0, 24.0);
    // The glow's radius equals the rays' length, so they fade to nothing at their ends instead of
    // stopping at an edge.
    QRadialGradient glow(lamp, 46.0);
    glow.setColorAt(0.0, QColor(255, 214, 90, 220));
    glow.setColorAt(0.35, QColor(255, 196, 60, 120));
    glow.setColorAt(1.0, QColor(255, 190, 40, 0));

    // Rays fanning upwards and outwards from the lamp.
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    for (int ray = 0; ray < 9; ++ray) {
        // The nine directions run from -80 to 80 degrees, with the fifth straight up. Each wedge
        // is 9 degrees wide, leaving gaps of 11.
        const double direction = -80.0 + ray * 20.0;
        QPainterPath wedge(lamp);
        wedge.lineTo(onCircle(lamp, 46.0, direction - 4.5));
        wedge.lineTo(onCircle(lamp, 46.0, direction + 4.5));
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }

    // The lamp: a bright bulb under a navy shade on a thin stem.
    painter.setBrush(QColor(255, 236, 150));
    painter.drawEllipse(lamp, 7.0, 7.0);
    painter.setBrush(Qt::white);
    painter.drawEllipse(lamp - QPointF(2.0, 2.0), 2.5, 2.5);
    painter.setBrush(navy);
    QPainterPath shade;
    shade.moveTo(44.0, 21.0);
    // The curve's top is at y = 12.75, below its control points at 10. The shade ends at 21 and
    // the bulb reaches down to 31, so the bulb's lower part stays visible.
    shade.cubicTo(46.0, 10.0, 62.0, 10.0, 64.0, 21.0);
    shade.closeSubpath();
    painter.drawPath(shade);
    painter.setPen(QPen(navy, 2.0));
    painter.drawLine(QPointF(66.0, 18.0), QPointF(71.0, 40.0));
    painter.drawLine(QPointF(62.0, 16.0), QPointF(66.0, 18.0));

    // The lectern: a sloping reading board, a tapering column with a gold band, a base.
    painter.setPen(QPen(darkGold, 1.2));
    painter.setBrush(navy);
    painter.drawPolygon(QPolygonF({{28.0, 46.0}, {80.0, 38.0}, {82.0, 44.0}, {30.0, 52.0}}));
    painter.drawPolygon(QPolygonF({{45.0, 51.0}, {63.0, 48.0}, {67.0, 80.0}, {41.0, 80.0}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPolygon(QPolygonF({{44.2, 58.0}, {63.8, 56.0}, {64.3, 60.0}, {43.7, 62.0}}));
    painter.setPen(QPen(darkGold, 1.2));
    painter.setBrush(navy);
    // The base starts one unit above the column's foot at y = 80 and hides the joint.
    painter.drawRoundedRect(QRectF(28.0, 79.0, 52.0, 8.0), 3.0, 3.0);

    // An open book on the board.
    painter.setPen(QPen(QColor(120, 120, 120), 0.8));
    painter.setBrush(QColor(250, 248, 240));
    painter.drawPolygon(QPolygonF({{40.0, 42.5}, {53.0, 40.5}, {54.0, 44.0}, {41.0, 46.0}}));
    painter.drawPolygon(QPolygonF({{54.0, 40.3}, {67.0, 38.3}, {68.0, 41.8}, {55.0, 43.8}}));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
