/*
 * Icons are built through the pixmap loader, so an unreadable file gives a null pixmap for both.
 */
#include "platform/png_picture.h"

QPixmap pngPicture(const QString& path) {
    return QPixmap(path, "PNG");
}

QIcon pngIcon(const QString& path) {
    return QIcon(pngPicture(path));
}
