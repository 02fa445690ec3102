#include "platform/qt_scaling_off.h"

#include <QtGlobal>

// The main window is laid out in pixels and the about and report windows scale themselves by the
// logical resolution (TextScale); Qt scaling them as well would scale them twice.
const std::array<QtScalingOff::Setting, 3> QtScalingOff::settings{{
    {"QT_ENABLE_HIGHDPI_SCALING", "0"},
    {"QT_SCALE_FACTOR", nullptr},
    {"QT_SCREEN_SCALE_FACTORS", nullptr},
}};

QtScalingOff::QtScalingOff() {
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const char* name = settings[i].name;
        if (qEnvironmentVariableIsSet(name))
            m_user[i] = qgetenv(name);
        if (settings[i].programValue)
            qputenv(name, settings[i].programValue);
        else
            qunsetenv(name);
    }
}

void QtScalingOff::restoreUserSettings() {
    if (m_restored)
        return;
    m_restored = true;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (m_user[i])
            qputenv(settings[i].name, *m_user[i]);
        else
            qunsetenv(settings[i].name);
    }
}
