#pragma once

#include <QImage>

// The program's window icon: a golden pocket watch on a teal ground, 32 x 32, at most 256 colours.
QImage windowIcon();

// The emblem of Podiumcrafts International for the about window: a lectern under a shining lamp,
// 108 x 90 with an alpha channel.
QImage aboutEmblem();
