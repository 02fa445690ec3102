#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// What writing a file does differently on each system (file_write_posix.cpp,
// file_write_windows.cpp); the report's Save (report/report_file.h) decides what to write where.

// 0 when this user may write the existing file at path, otherwise the system's error number for
// why not.
int writeAccessError(const QString& path);

// How writing to a device went: written whole, not opened (reason says why, in the user's words),
// or cut short.
struct DeviceWrite {
    enum class Outcome { Written, NotOpened, CutShort };
    Outcome outcome = Outcome::Written;
    QString reason;
};

// Writes bytes to what lies at path and is neither a file nor a folder, as it is, without waiting:
// a device that cannot take the whole text at once fails the write. On Linux a named pipe or a
// socket is not opened, so that nothing holds the window.
DeviceWrite writeToDevice(const QString& path, const QByteArray& bytes);

// Takes the room for size bytes in file, open for writing, before any of its text is overwritten,
// so that a full disk fails first; false when there is no room.
bool reserveFileRoom(QFile& file, qint64 size);
