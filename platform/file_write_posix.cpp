#include "platform/file_write.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

DeviceWrite notOpened(const QString& reason) {
    return {DeviceWrite::Outcome::NotOpened, reason};
}

// A named pipe or a socket takes no report: a pipe makes the writer wait for a reader to come and
// then for it to read, and a socket cannot be opened at all. Returns the reason for the status of
// the path, or an empty one when it is neither.
QString pipeOrSocket(const struct stat& status) {
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("ErrorBox", "It is a named pipe, not a file");
    if (S_ISSOCK(status.st_mode))
        return QCoreApplication::translate("ErrorBox", "It is a socket, not a file");
    return {};
}
} // namespace

int writeAccessError(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

// What was opened is looked at again, in case a pipe has taken the device's place meanwhile.
DeviceWrite writeToDevice(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return notOpened(systemReason(errno));
    if (const QString refused = pipeOrSocket(status); !refused.isEmpty())
        return notOpened(refused);
    const int handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return notOpened(systemReason(errno));
    QFile device;
    if (!device.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return notOpened(device.errorString());
    }
    if (::fstat(handle, &status) != 0)
        return notOpened(systemReason(errno));
    if (const QString refused = pipeOrSocket(status); !refused.isEmpty())
        return notOpened(refused);
    if (device.write(bytes) != bytes.size())
        return {DeviceWrite::Outcome::CutShort, {}};
    return {};
}

bool reserveFileRoom(QFile& file, qint64 size) {
    return size <= file.size() || posix_fallocate(file.handle(), 0, size) == 0;
}
