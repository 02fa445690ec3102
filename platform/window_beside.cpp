#include "platform/window_beside.h"

#include <array>

namespace {

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Moves place into available as far as it must, its size kept.
QRect keptInside(QRect place, const QRect& available) {
    place.moveRight(qMin(place.right(), available.right()));
    place.moveBottom(qMin(place.bottom(), available.bottom()));
    place.moveLeft(qMax(place.left(), available.left()));
    place.moveTop(qMax(place.top(), available.top()));
    return place;
}

// The part of available on each side of mainFrame, in the order they are tried.
std::array<QRect, 4> sides(const QRect& mainFrame, const QRect& available) {
    return {
        QRect(QPoint(mainFrame.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(mainFrame.left() - 1, available.bottom())),
        QRect(QPoint(available.left(), mainFrame.bottom() + 1), available.bottomRight()),
        QRect(available.topLeft(), QPoint(available.right(), mainFrame.top() - 1)),
    };
}

// A window of size in room, next to mainFrame and aligned with its top or left as far as the room
// lets it.
QRect nextTo(const QRect& mainFrame, QSize size, const QRect& room, int side) {
    QRect place(QPoint(0, 0), size);
    switch (side) {
    case 0:
        place.moveTopLeft(QPoint(room.left(), mainFrame.top()));
        break;
    case 1:
        place.moveTopRight(QPoint(room.right(), mainFrame.top()));
        break;
    case 2:
        place.moveTopLeft(QPoint(mainFrame.left(), room.top()));
        break;
    default:
        place.moveBottomLeft(QPoint(mainFrame.left(), room.bottom()));
        break;
    }
    return keptInside(place, room);
}

} // namespace

QRect placeBeside(const QRect& mainFrame, QSize size, QSize minimum, const QRect& available,
                  const QRect& coverable) {
    const std::array<QRect, 4> rooms = sides(mainFrame, available);
    for (int side = 0; side < 4; ++side) {
        if (rooms[side].width() >= size.width() && rooms[side].height() >= size.height())
            return nextTo(mainFrame, size, rooms[side], side);
    }
    minimum = minimum.boundedTo(size);
    for (int side = 0; side < 4; ++side) {
        const QSize fitted = size.boundedTo(rooms[side].size());
        if (fitted.width() >= minimum.width() && fitted.height() >= minimum.height())
            return nextTo(mainFrame, fitted, rooms[side], side);
    }
    return leastCovering(mainFrame, size.boundedTo(available.size()), available, coverable);
}

QRect leastCovering(const QRect& mainFrame, QSize size, const QRect& available, const QRect& coverable) {
    // Each corner of the screen's area, and against each edge of the part it may cover, from inside.
    const int lefts[] = {available.left(), coverable.left(), coverable.right() + 1 - size.width(),
                         available.right() + 1 - size.width()};
    const int tops[] = {available.top(), coverable.top(), coverable.bottom() + 1 - size.height(),
                        available.bottom() + 1 - size.height()};
    QRect best;
    qint64 bestHidden = 0;
    qint64 bestCovered = 0;
    for (int left : lefts) {
        for (int top : tops) {
            const QRect place = keptInside(QRect(QPoint(left, top), size), available);
            const qint64 covered = area(place & mainFrame);
            const qint64 hidden = covered - area(place & mainFrame & coverable);
            if (best.isNull() || hidden < bestHidden || (hidden == bestHidden && covered < bestCovered)) {
                best = place;
                bestHidden = hidden;
                bestCovered = covered;
            }
        }
    }
    return best;
}
