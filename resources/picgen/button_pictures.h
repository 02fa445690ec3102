#pragma once

#include <QImage>

// The small pictures of the main window's buttons, drawn pixel by pixel like classic palette
// bitmaps: Start (16 x 16), Stop (16 x 16) and CntDown (17 x 17). In each, every pixel of the
// bottom-left pixel's colour (the magenta or silver ground) is already made transparent.
QImage startPicture();
QImage stopPicture();
QImage countDownPicture();
