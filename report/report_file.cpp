#include "report/report_file.h"

#include "platform/file_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotCreate(const QString& path, const QString& reason) {
    //: %1 is the file's path, %2 the reason the system gives.
    return QCoreApplication::translate("ErrorBox", "Cannot create file \"%1\". %2").arg(path, reason);
}

QString streamWriteError() {
    return QCoreApplication::translate("ErrorBox", "Stream write error");
}

// What is neither a file nor a folder: a device is written as it is, since there is nothing to
// replace; a pipe or a socket is refused (platform/file_write.h).
ErrorMessage writeDevice(const QString& path, const QByteArray& bytes) {
    const DeviceWrite written = writeToDevice(path, bytes);
    switch (written.outcome) {
    case DeviceWrite::Outcome::Written:
        return std::nullopt;
    case DeviceWrite::Outcome::NotOpened:
        return cannotCreate(path, written.reason);
    case DeviceWrite::Outcome::CutShort:
        break;
    }
    return streamWriteError();
}

// A writable file, open for reading and writing, in a folder where no new file may be made, so
// it cannot be replaced: it is overwritten where it lies. The room for the new text is taken
// first, so that a full disk fails before any of the old text is touched.
ErrorMessage overwriteInPlace(QFile& file, const QByteArray& bytes) {
    if (!reserveFileRoom(file, bytes.size()))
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
    if (const int denied = target.exists() ? writeAccessError(path) : 0)
        return cannotCreate(path, systemReason(denied));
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
