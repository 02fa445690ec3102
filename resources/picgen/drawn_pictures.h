#pragma once

#include <QImage>

// The program's window icon: a golden pocket watch on a teal ground, 32 x 32, at most 256 colours.
QImage windowIcon();

// The same watch for the desktop's menu and task bar, drawn afresh at size x size pixels in full
// colour (data/org.example.lecternlamp.svg is the same picture as a scalable drawing).
QImage desktopIcon(int size);

// The emblem of Podiumcrafts International for the about window: a lectern under a shining lamp,
// 108 x 90 with an alpha channel.
QImage aboutEmblem();
