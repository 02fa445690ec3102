/*
 * Asks the application's palette at each call and keeps no copy.
 */
#include "platform/button_face.h"

#include <QApplication>
#include <QPalette>

QColor buttonFaceColor() {
    return QApplication::palette().color(QPalette::Button);
}
