#include "platform/no_settings.h"

#include <QSettings>

void keepNothingBetweenRuns() {
    // A folder below a device file can never be created, so the settings stay unwritten.
    const QString nowhere = QStringLiteral("/dev/null");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}
