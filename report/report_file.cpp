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

[[noreturn]] void cannotCreate(const QString& path, const QString& reason) {
    throw ProgramError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

[[noreturn]] void streamWriteError() {
    throw ProgramError(QStringLiteral("Stream write error"));
}

// A device or a pipe: written as it is, since there is nothing to replace.
void writeDevice(const QString& path, const QByteArray& bytes) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        cannotCreate(path, device.errorString());
    if (device.write(bytes) != bytes.size())
        streamWriteError();
}

// A writable file in a folder where no new file may be made, so it cannot be replaced: it is
// overwritten where it lies. The room for the new text is taken first, so that a full disk fails
// before any of the old text is touched. Returns false when the file cannot be opened.
bool overwriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    if (bytes.size() > file.size() && posix_fallocate(file.handle(), 0, bytes.size()) != 0)
        streamWriteError();
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()))
        streamWriteError();
    return true;
}
} // namespace

void writeReportFile(const QString& fileName, const QByteArray& bytes) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QFileInfo target(path);
    // QSaveFile words this in its own terms; the system's reason is the one users know.
    if (target.isDir())
        cannotCreate(path, systemReason(EISDIR));
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        cannotCreate(path, systemReason(errno));
    if (target.exists() && !target.isFile()) {
        writeDevice(path, bytes);
        return;
    }

    // The new text goes to a file of its own beside the old one and takes the old one's place only
    // once it is complete, so a failure leaves the old file as it was. Unbuffered: QSaveFile
    // notices a failed write only inside write() itself; a buffered write that fails when commit()
    // flushes it goes unnoticed, and commit() then puts the empty new file in place of the old.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (target.exists() && overwriteInPlace(path, bytes))
            return;
        cannotCreate(path, file.errorString());
    }
    // On a full disk write() may also stop short without an error: compare the count.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        streamWriteError();
    }
    if (!file.commit())
        streamWriteError();
}
