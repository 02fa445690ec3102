#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a picture as an interlaced (Adam7) PNG with 8 bits for each of red, green, blue and
// alpha; Qt's own PNG writer only writes pictures without interlacing.
QByteArray interlacedPng(const QImage& image);
