#pragma once

#include <QImage>
#include <QString>

// A QR code of `text` (UTF-8, error correction level M): black modules on white, one pixel per
// module, with the four-module quiet zone around it. A null image if the text does not fit.
QImage lecternQrCode(const QString& text);
