/*
 * Turns full-colour pictures into 8-bit palette images. toPaletteImage gives each new colour the
 * next index and returns a null image when there are too many, which toPaletteImageReduced takes
 * as the sign to try a coarser rounding.
 */
#include "palette_image.h"

#include <QHash>

QImage bottomLeftTransparent(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Copied first, because the loop clears this very pixel and must still compare the rest of the
    // last row with its old colour.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (result.pixel(x, y) == key)
                result.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return result;
}

QImage toPaletteImage(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < source.height(); ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = source.pixel(x, y);
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                // Indices 0 to 255 are all that a byte can hold, so a 257th colour ends the
                // attempt.
                if (table.size() == 256)
                    return {};
                found = indexOf.insert(colour, int(table.size()));
                table.append(colour);
            }
            line[x] = uchar(*found);
        }
    }
    result.setColorTable(table);
    return result;
}

QImage toPaletteImageReduced(const QImage& image) {
    for (int step = 1; step <= 128; step *= 2) {
        // Each try starts from the original, so rounding errors do not add up. Step 1 changes
        // nothing; step 32 turns 218 into 224, and 250 into 256, capped at 255.
        QImage rounded = image.convertToFormat(QImage::Format_ARGB32);
        const auto round = [step](int channel) { return qMin(255, (channel + step / 2) / step * step); };
        for (int y = 0; y < rounded.height(); ++y) {
            for (int x = 0; x < rounded.width(); ++x) {
                const QRgb c = rounded.pixel(x, y);
                rounded.setPixel(x, y, qRgba(round(qRed(c)), round(qGreen(c)), round(qBlue(c)), qAlpha(c)));
            }
        }
        const QImage result = toPaletteImage(rounded);
        if (!result.isNull())
            return result;
    }
    // Alpha is not rounded. At step 128 a channel is 0, 128 or 255, so an opaque picture has at
    // most 27 colours and succeeds by then.
    return {};
}
