#include "About/bevel_panel.h"

#include <QPainter>

namespace {
// One bevel around rect: the top and left edges in topLeft, the right and bottom edges (and so the
// top-right and bottom-left corners) in bottomRight.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
}
} // namespace

BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent) {
    setContentsMargins(2, 2, 2, 2);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    painter.fillRect(rect(), palette().window());
    drawBevel(painter, rect(), shadow, highlight);
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
}
