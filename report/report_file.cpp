#include "report/report_file.h"

#include "platform/error_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifndef Q_OS_WIN
// A named pipe or a socket takes no report: a pipe makes the writer wait for a reader to come and
// then for it to read, and a socket cannot be opened at all. Returns the error for the status of
// the path, or nothing when it is neither.
ErrorMessage refusePipeOrSocket(const QString& path, const struct stat& status) {
    if (S_ISFIFO(status.st_mode))
        return cannotCreate(path, QCoreApplication::translate("ErrorBox", "It is a named pipe, not a file"));
    if (S_ISSOCK(status.st_mode))
        return cannotCreate(path, QCoreApplication::translate("ErrorBox", "It is a socket, not a file"));
    return std::nullopt;
}

// What is neither a file nor a folder: a device is written as it is, since there is nothing to
// replace; a pipe or a socket is refused. Nothing waits: a device that cannot take the whole text
// at once (a terminal no one reads) fails the write, and what was opened is looked at again, in
// case a pipe has taken the device's place meanwhile.
ErrorMessage writeDevice(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return cannotCreate(path, systemReason(errno));
    if (ErrorMessage refused = refusePipeOrSocket(path, status))
        return refused;
    const int handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return cannotCreate(path, systemReason(errno));
    QFile device;
    if (!device.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return cannotCreate(path, device.errorString());
    }
    if (::fstat(handle, &status) != 0)
        return cannotCreate(path, systemReason(errno));
    if (ErrorMessage refused = refusePipeOrSocket(path, status))
        return refused;
    if (device.write(bytes) != bytes.size())
        return streamWriteError();
    return std::nullopt;
}
#else
// On Windows what is neither a file nor a folder is a device such as a printer port ("LPT1",
// "COM1"): it is written as it is.
ErrorMessage writeDevice(const QString& path, const QByteArray& bytes) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotCreate(path, device.errorString());
    if (device.write(bytes) != bytes.size())
        return streamWriteError();
    return std::nullopt;
}
#endif

// A writable file, open for reading and writing, in a folder where no new file may be made, so
// it cannot be replaced: it is overwritten where it lies. The room for the new text is taken
// first, so that a full disk fails before any of the old text is touched.
ErrorMessage overwriteInPlace(QFile& file, const QByteArray& bytes) {
#ifdef Q_OS_WIN
    // Windows allocates the room of a file made longer; the new length is written over below.
    if (bytes.size() > file.size() && !file.resize(bytes.size()))
        return streamWriteError();
#else
    if (bytes.size() > file.size() && posix_fallocate(file.handle(), 0, bytes.size()) != 0)
        return streamWriteError();
#endif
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
#ifdef Q_OS_WIN
    if (target.exists() && target.isFile() && !target.isWritable())
        return cannotCreate(path, systemReason(EACCES));
#else
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return cannotCreate(path, systemReason(errno));
#endif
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
