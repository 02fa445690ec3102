/*
 * Lets libqrencode build the symbol, then copies its modules into a grayscale image already filled
 * with white, which leaves the border.
 */
#include "lectern_page/server/lectern_qr_code.h"

#include <qrencode.h>

#include <memory>

namespace {
constexpr int quietZone = 4;
}

QImage lecternQrCode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest size that fits. The pointer frees the code on
    // both ways out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    const int modules = code->width;
    // A code of 21 modules gives a side of 29 pixels.
    const int side = modules + 2 * quietZone;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y) {
        uchar* line = image.scanLine(y + quietZone) + quietZone;
        const unsigned char* row = code->data + qsizetype(y) * modules;
        for (int x = 0; x < modules; ++x)
            line[x] = (row[x] & 1) ? 0 : 255; // the lowest bit of each byte is the module's colour
    }
    return image;
}
