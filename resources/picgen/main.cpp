// Draws the program's pictures into the folder given on the command line: the button pictures,
// the window icon and the about window's emblem. With --icons it draws instead the desktop icons
// in the layout of the hicolor icon theme: <folder>/<size>x<size>/apps/<name>.png for each size.

#include "button_pictures.h"
#include "drawn_pictures.h"
#include "interlaced_png.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
// The size comparison catches a short write, and the flush brings out errors while they can still
// be reported.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

// A picture with too many colours for a palette arrives as a null image and counts as a failure.
bool savePng(const QString& path, const QImage& image) {
    return !image.isNull() && image.save(path, "PNG");
}

// Returns the program's exit code: 2 for a bad size, 1 for a failed write. It stops at the first
// failure, and icons already written stay.
int drawDesktopIcons(const QString& name, const QString& folder, const QStringList& sizes) {
    for (const QString& text : sizes) {
        bool isNumber = false;
        const int size = text.toInt(&isNumber);
        // The flag rejects text such as 48px, the second test zero and negative numbers.
        if (!isNumber || size < 1) {
            std::fprintf(stderr, "not an icon size: %s\n", qPrintable(text));
            return 2;
        }
        const QString appsFolder = folder + u'/' + text + u'x' + text + QStringLiteral("/apps");
        // mkpath also succeeds when the folder exists, so a repeated run replaces the icons.
        if (!QDir().mkpath(appsFolder) ||
            !savePng(appsFolder + u'/' + name + QStringLiteral(".png"), desktopIcon(size))) {
            std::fprintf(stderr, "cannot write the %dx%d icon into %s\n", size, size, qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    // Five arguments mean at least one size; with three or four the call ends at the usage text
    // below.
    if (argc >= 5 && qstrcmp(argv[1], "--icons") == 0) {
        QStringList sizes;
        for (int i = 4; i < argc; ++i)
            sizes.append(QString::fromLocal8Bit(argv[i]));
        return drawDesktopIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), sizes);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n       %s --icons name folder size...\n", argv[0],
                     argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    // The chain stops at the first failure, leaving earlier pictures in place. Unlike the icon
    // mode, it does not create the folder.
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
