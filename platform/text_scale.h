#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// How a window laid out for 96 dots per inch is scaled to the logical resolution of the screen
// (Xft.dpi, QT_FONT_DPI): fonts by the ratio of the resolutions, and places and sizes by the ratio
// of the text height to the layout's 13 pixels, taken to grow in that same ratio (a font rounded
// to whole pixels may grow a little faster: size a label to its text after scaling). The about
// and report windows scale by it; the main window does not scale.
class TextScale {
public:
    explicit TextScale(int logicalDpi);
    // The scale of window's screen, as the window is made.
    static TextScale of(const QWidget& window);

    // A length of the 96-dpi layout (a place, a size, a font's character height), rounded to the
    // nearest pixel, halves up.
    int operator()(int pixels) const;
    QSize operator()(QSize size) const;
    // Each of the four numbers scaled on its own, as the layout gives them.
    QRect operator()(const QRect& rect) const;
    // The 96-dpi length that a scaled one was made from.
    int unscaled(int pixels) const;

private:
    qreal m_factor;
};
