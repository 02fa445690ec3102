#include "platform/reading_direction.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

QRect placeInReadingDirection(const QRect& place, int width) {
    return QStyle::visualRect(QGuiApplication::layoutDirection(), QRect(0, place.y(), width, place.height()),
                              place);
}

void fitLabelToText(QLabel* label, int minimumWidth) {
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.tightBoundingRect(text);
    const int advance = metrics.horizontalAdvance(text);
    // Room for the ink that reaches past the advance: a face emboldened by the font engine, a
    // slanting letter.
    const int left = std::max(0, -ink.left());
    const int right = std::max(0, ink.right() + 1 - advance);
    const int width = std::max(minimumWidth, left + advance + right);
    const QRect designed = label->geometry();
    int height = designed.height();
    int top = 0;
    if (height > 0) {
        // A label of the layout's height keeps it, its caption centred on it as designed.
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    } else {
        // A label placed by its corner alone takes the height of the line its caption is drawn on
        // with every font its letters need, and of the ink above that line (the hamza over an
        // Arabic letter); the caption hangs from its top.
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int baseline = qCeil(line.ascent());
        top = std::max(0, -(baseline + ink.top()));
        height = top + std::max({metrics.height(), qCeil(line.height()), baseline + ink.bottom() + 1});
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    }
    label->setContentsMargins(left, top, right, 0);
    if (label->layoutDirection() == Qt::RightToLeft)
        label->setGeometry(designed.x() + designed.width() - width, designed.y(), width, height);
    else
        label->setGeometry(designed.x(), designed.y(), width, height);
}
