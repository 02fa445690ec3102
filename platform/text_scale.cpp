/*
 * Scales lengths by the ratio of a window's vertical logical resolution to 96, rounding to whole
 * pixels.
 */
#include "platform/text_scale.h"

#include <QWidget>

namespace {
constexpr int designDpi = 96;
} // namespace

TextScale::TextScale(int logicalDpi)
    : m_factor(qreal(logicalDpi) / designDpi) {}

TextScale TextScale::of(const QWidget& window) {
    return TextScale(window.logicalDpiY());
}

int TextScale::operator()(int pixels) const {
    return qRound(pixels * m_factor);
}

QSize TextScale::operator()(QSize size) const {
    return {(*this)(size.width()), (*this)(size.height())};
}

QRect TextScale::operator()(const QRect& rect) const {
    // Edges can drift: at 120 dpi, left 2 and width 2 both become 3, ending at 6, though 4 scales
    // to 5.
    return {(*this)(rect.left()), (*this)(rect.top()), (*this)(rect.width()), (*this)(rect.height())};
}

int TextScale::unscaled(int pixels) const {
    return qRound(pixels / m_factor);
}
