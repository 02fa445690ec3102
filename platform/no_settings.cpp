#include "platform/no_settings.h"

#include <QSettings>

void keepNothingBetweenRuns() {
    // A folder below a device file can never be created, so the settings stay unwritten.
#ifdef Q_OS_WIN
    const QString nowhere = QStringLiteral("NUL");
#else
    const QString nowhere = QStringLiteral("/dev/null");
#endif
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
#ifdef Q_OS_WIN
    putBackSharedSettingsAtExit();
#endif
}
