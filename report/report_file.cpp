#include "report/report_file.h"

#include "platform/error_box.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotCreate(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

QString streamWriteError() {
    return QStringLiteral("Stream write error");
}

// A device or a pipe: written as it is, since there is nothing to replace.
ErrorMessage writeDevice(const QString& path, const QByteArray& bytes) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotCreate(path, device.errorString());
    if (device.write(bytes) != bytes.size())
        return streamWriteError();
    return std::nullopt;
}

// A writable file, open for reading and writing, in a folder where no new file may be made, so
// it cannot be replaced: it is overwritten where it lies. The room for the new text is taken
// first, so that a full disk fails before any of the old text is touched.
ErrorMessage overwriteInPlace(QFile& file, const QByteArray& bytes) {
    if (bytes.size() > file.size() && posix_fallocate(file.handle(), 0, bytes.size()) != 0)
        return streamWriteError();
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()))
        return streamWriteError();
    return std::nullopt;
}
} // namespace

ErrorMessage writeReportFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QFileInfo target(path);
    // QSaveFile words this in its own terms; the system's reason is the one users know.
    if (target.isDir())
        return cannotCreate(path, systemReason(EISDIR));
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return cannotCreate(path, systemReason(errno));
    if (target.exists() && !target.isFile())
        return writeDevice(path, bytes);

    // The new text goes to a file of its own beside the old one and takes the old one's place only
    // once it is complete, so a failure leaves the old file as it was. Unbuffered: QSaveFile
    // notices a failed write only inside write() itself; a buffered write that fails when commit()
    // flushes it goes unnoticed, and commit() then puts the empty new file in place of the old.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (QFile old(path); target.exists() && old.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return overwriteInPlace(old, bytes);
        return cannotCreate(path, file.errorString());
    }
    // On a full disk write() may also stop short without an error: compare the count.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return streamWriteError();
    }
    if (!file.commit())
        return streamWriteError();
    return std::nullopt;
}
