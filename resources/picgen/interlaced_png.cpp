/*
 * Assembles a PNG file in memory: the signature, a header chunk, one compressed data chunk and an
 * empty end chunk. The rows of all Adam7 passes are gathered in one buffer and compressed
 * together, and appendChunk frames each part with its length and checksum.
 */
#include "interlaced_png.h"

#include <QtEndian>
#include <array>

namespace {
quint32 crc32(const QByteArray& bytes) {
    // Built once, at the first call. Each entry holds the result of eight bit steps, so the loop
    // below handles a whole byte at a time.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xffffffffU;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffU;
}

void appendBigEndian(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    appendBigEndian(png, quint32(data.size()));
    // The checksum covers type and data but not the length, so these two are joined first.
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian(png, crc32(typed));
}

struct Pass {
    int x0, y0, dx, dy;
};
// Every pixel falls into exactly one pass: an 8 x 8 picture gives 1, 1, 2, 4, 8, 16 and 32 pixels,
// 64 in all.
constexpr std::array<Pass, 7> adam7{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
} // namespace

QByteArray interlacedPng(const QImage& picture) {
    // This format keeps the bytes in the order red, green, blue, alpha on any machine, so pixels
    // can be copied as they are.
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray header;
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(image.height()));
    header.append(char(8)); // bits per channel
    header.append(char(6)); // colour type: RGBA
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering
    header.append(char(1)); // Adam7

    // Each pass is a small picture of its own; every row starts with filter type 0 (none).
    QByteArray raw;
    for (const Pass& pass : adam7) {
        // A pass without columns must add nothing, not even filter bytes. A picture one pixel wide
        // skips the passes starting at x = 4, 2 and 1.
        if (pass.x0 >= image.width())
            continue;
        for (int y = pass.y0; y < image.height(); y += pass.dy) {
            const uchar* line = image.constScanLine(y);
            raw.append(char(0));
            for (int x = pass.x0; x < image.width(); x += pass.dx)
                raw.append(reinterpret_cast<const char*>(line + 4 * x), 4);
        }
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4)); // qCompress puts the length before the zlib stream
    appendChunk(png, "IEND", {});
    return png;
}
