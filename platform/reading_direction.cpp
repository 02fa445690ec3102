#include "platform/reading_direction.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>

QRect placeInReadingDirection(const QRect& place, int width) {
    if (QGuiApplication::layoutDirection() == Qt::LeftToRight)
        return place;
    return QRect(width - place.x() - place.width(), place.y(), place.width(), place.height());
}

void fitLabelToText(QLabel* label) {
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.tightBoundingRect(text);
    // The line the caption takes with every font its letters need (a fall-back font's may be higher).
    QTextLayout layout(text, label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int width = qMax(metrics.horizontalAdvance(text), ink.right() + 1);
    const int baseline = qCeil(line.ascent());
    const int height = std::max({metrics.height(), qCeil(line.height()), baseline + ink.bottom() + 1});
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    const QRect designed = label->geometry();
    if (label->layoutDirection() == Qt::RightToLeft)
        label->setGeometry(designed.x() + designed.width() - width, designed.y(), width, height);
    else
        label->setGeometry(designed.x(), designed.y(), width, height);
}
