#pragma once

#include <QImage>

// Makes every pixel of the bottom-left pixel's colour fully transparent, as the button pictures'
// ground is meant to be.
QImage bottomLeftTransparent(const QImage& image);

// The same picture as an 8-bit palette image with its exact colours; the picture must have at most
// 256 of them (an empty image otherwise).
QImage toPaletteImage(const QImage& image);

// The picture as an 8-bit palette image, its colour channels rounded to ever coarser steps until at
// most 256 colours remain; colours whose channels are multiples of the step stay exact.
QImage toPaletteImageReduced(const QImage& image);
