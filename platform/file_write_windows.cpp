#include "platform/file_write.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

int writeAccessError(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && !file.isWritable() ? EACCES : 0;
}

// What is neither a file nor a folder on Windows is a device such as a printer port ("LPT1",
// "COM1").
DeviceWrite writeToDevice(const QString& path, const QByteArray& bytes) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {DeviceWrite::Outcome::NotOpened, device.errorString()};
    if (device.write(bytes) != bytes.size())
        return {DeviceWrite::Outcome::CutShort, {}};
    return {};
}

// Windows allocates the room of a file made longer; the new length is written over afterwards.
bool reserveFileRoom(QFile& file, qint64 size) {
    return size <= file.size() || file.resize(size);
}
