/*
 * Draws the button pictures by setting single pixels, without antialiasing, which keeps the
 * colours few enough for a palette. Each picture starts as a plain ground that stays visible in
 * the bottom-left corner, because bottomLeftTransparent takes its key colour from there; only
 * after that is it turned into a palette image. Start and Stop put a white sign on the shared
 * shaded disc, while the clock is drawn directly.
 */
#include "button_pictures.h"

#include "palette_image.h"

#include <QColor>
#include <cmath>

namespace {
const QColor magenta(254, 0, 254);
const QColor silver(192, 192, 192);

// Offset of a pixel's centre from the middle of a square picture of the given size.
struct Offset {
    double dx;
    double dy;
    double distance() const { return std::hypot(dx, dy); }
};

// Adding 0.5 takes the pixel's centre: at size 16, x = 0 gives -7.5 and x = 15 gives 7.5, so
// drawings come out symmetrical.
Offset offsetOf(int x, int y, int size) {
    return {x + 0.5 - size / 2.0, y + 0.5 - size / 2.0};
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A round button lit from the top left, in four shades like a palette bitmap, with a dark rim.
QImage roundButton(const QColor& rim, const QColor& shadow, const QColor& light) {
    constexpr int size = 16;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(magenta);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Offset o = offsetOf(x, y, size);
            // The bottom-left pixel lies about 10.6 from the middle, so it keeps the ground colour
            // that the transparency step looks for.
            if (o.distance() > 7.2)
                continue;
            if (o.distance() > 6.2) {
                image.setPixelColor(x, y, rim);
                continue;
            }
            const double towardsLight = (-o.dx - o.dy) / (2.0 * 6.2); // -0.7 .. 0.7
            // Rounding to thirds gives the four shades 0, 1/3, 2/3 and 1. A pixel with dx = 0.5
            // and dy = -0.5 yields 0, then 1.5, which rounds up to 2 and so to 2/3.
            const double shade = std::round((towardsLight + 0.7) / 1.4 * 3.0) / 3.0;
            image.setPixelColor(x, y, mix(shadow, light, shade));
        }
    }
    return image;
}

// True when point p lies inside the triangle a, b, c (any winding).
bool insideTriangle(QPointF p, QPointF a, QPointF b, QPointF c) {
    const auto side = [](QPointF p1, QPointF p2, QPointF p3) {
        return (p1.x() - p3.x()) * (p2.y() - p3.y()) - (p2.x() - p3.x()) * (p1.y() - p3.y());
    };
    const double d1 = side(p, a, b);
    const double d2 = side(p, b, c);
    const double d3 = side(p, c, a);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    // A zero means the point lies on an edge's line and counts for neither sign, so points on the
    // outline are inside.
    return !(hasNegative && hasPositive);
}
} // namespace

QImage startPicture() {
    QImage image = roundButton(QColor(0, 0, 128), QColor(0, 40, 176), QColor(96, 160, 255));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The centres of column 5 lie exactly on the left edge at x = 5.5, so rows 4 to 11
            // form its straight side.
            if (insideTriangle(QPointF(x + 0.5, y + 0.5), QPointF(5.5, 4.0), QPointF(5.5, 12.0),
                               QPointF(12.0, 8.0)))
                image.setPixelColor(x, y, Qt::white);
        }
    }
    return toPaletteImage(bottomLeftTransparent(image));
}

QImage stopPicture() {
    QImage image = roundButton(QColor(128, 0, 0), QColor(184, 0, 0), QColor(255, 104, 96));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Offset o = offsetOf(x, y, image.width());
            // Here the offsets' sums and differences are whole numbers, so below 1.2 means -1, 0
            // or 1, a stroke up to three pixels wide in a row. The limit 3.6 admits offsets up to
            // 3.5, which confines the cross to rows and columns 4 to 11.
            const bool onDiagonal = std::abs(o.dx - o.dy) < 1.2 || std::abs(o.dx + o.dy) < 1.2;
            if (onDiagonal && std::abs(o.dx) < 3.6 && std::abs(o.dy) < 3.6)
                image.setPixelColor(x, y, Qt::white);
        }
    }
    return toPaletteImage(bottomLeftTransparent(image));
}

QImage countDownPicture() {
    constexpr int size = 17;
    // An odd size has a true middle pixel, 8, on which the marks and hands can be centred.
    constexpr int middle = size / 2;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(silver);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double distance = offsetOf(x, y, size).distance();
            if (distance <= 6.9)
                image.setPixelColor(x, y, (x + y) % 2 ? QColor(255, 255, 0) : QColor(Qt::white));
            else if (distance <= 7.9)
                image.setPixelColor(x, y, Qt::black);
        }
    }
    // Hour marks at twelve, three, six and nine, and the hands showing a quarter past twelve.
    for (const QPoint mark :
         {QPoint(middle, 2), QPoint(size - 3, middle), QPoint(middle, size - 3), QPoint(2, middle)})
        image.setPixelColor(mark, Qt::black);
    for (int y = 4; y <= middle; ++y)
        image.setPixelColor(middle, y, Qt::black);
    for (int x = middle; x <= middle + 3; ++x)
        image.setPixelColor(x, middle, Qt::black);
    return toPaletteImage(bottomLeftTransparent(image));
}
