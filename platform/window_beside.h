#pragma once

#include <QRect>
#include <QSize>

// Where a window opens beside another whose outer frame is mainFrame, within available (the
// owner's screen less its panels), all in outer frames. To its right where the window's size
// fits, else to its left, else below, else above, aligned with its top (or left); else on the side
// with room for the window at no less than its minimum, as large as that room lets it. Where no
// side has room, over the main window where it covers the least of mainFrame outside coverable
// (the part it may cover), then the least of mainFrame: in a corner of available or against
// coverable's edge, at its size or as much of it as available holds. Always inside available.
QRect placeBeside(const QRect& mainFrame, QSize size, QSize minimum, const QRect& available,
                  const QRect& coverable);

// Over mainFrame, for a window of size that has no room beside it: where it covers the least of
// mainFrame outside coverable (the part it may cover), then the least of mainFrame, in a corner of
// available or against coverable's edge from inside; moved into available as far as it must.
QRect leastCovering(const QRect& mainFrame, QSize size, const QRect& available, const QRect& coverable);
