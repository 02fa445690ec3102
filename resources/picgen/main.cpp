// Draws the program's pictures into the folder given on the command line: the button pictures,
// the window icon and the about window's emblem.

#include "button_pictures.h"
#include "drawn_pictures.h"
#include "interlaced_png.h"

#include <QFile>
#include <cstdio>

namespace {
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

bool savePng(const QString& path, const QImage& image) {
    return !image.isNull() && image.save(path, "PNG");
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    const bool written = savePng(folder + QStringLiteral("start.png"), startPicture()) &&
                         savePng(folder + QStringLiteral("stop.png"), stopPicture()) &&
                         savePng(folder + QStringLiteral("cdown.png"), countDownPicture()) &&
                         savePng(folder + QStringLiteral("lecternlamp.png"), windowIcon()) &&
                         writeFile(folder + QStringLiteral("about.png"), interlacedPng(aboutEmblem()));
    if (!written) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
