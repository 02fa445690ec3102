#pragma once

#include "platform/error_box.h"

#include <QByteArray>
#include <QString>

// Writes bytes as the whole content of the file fileName (made absolute), creating it or
// replacing what it held. An existing file is replaced only once every byte has been written, so
// a failure leaves it as it was. A device or pipe is written directly, since it cannot be
// replaced. Returns the error: "Cannot create file "<full path>". <reason>" when the file cannot be
// created, "Stream write error" when writing fails.
[[nodiscard]] ErrorMessage writeReportFile(const QString& fileName, const QByteArray& bytes);
