/*
 * Isolates strings with paired marks, an unclosed one reaching the paragraph's end; widgets change
 * direction.
 */
#include "platform/left_to_right_run.h"

#include <QWidget>

QString leftToRightRunOpening() {
    return QStringLiteral("\u2066\u200e");
}

QString leftToRightRunClosing() {
    return QStringLiteral("\u2069");
}

void showLeftToRight(QWidget* widget) {
    widget->setLayoutDirection(Qt::LeftToRight);
}
