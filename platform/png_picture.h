#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture of the program's own resources, all PNG files, read as PNG. Named, the format needs no
// guessing: a QIcon or QPixmap given a bare file name has Qt load every image-format plugin (GIF,
// ICO, JPEG and libjpeg) to ask whether it reads the file, about 1 ms of start-up for nothing.
QPixmap pngPicture(const QString& path);

// The same picture as an icon.
QIcon pngIcon(const QString& path);
