#pragma once

#include "platform/error_message.h"

#include <QByteArray>
#include <QString>

// Writes bytes as the whole content of the file fileName (made absolute), creating it or
// replacing what it held. An existing file is replaced only once every byte has been written, so
// a failure leaves it as it was. A device is written directly, since it cannot be replaced, and
// without waiting: a device that would make the save wait fails it. A named pipe or a socket is
// refused ("It is a named pipe, not a file"), so that nothing holds the window. Returns the error:
// "Cannot create file "<full path>". <reason>" when the file cannot be created, "Stream write error"
// when writing fails.
[[nodiscard]] ErrorMessage writeReportFile(const QString& fileName, const QByteArray& bytes);
