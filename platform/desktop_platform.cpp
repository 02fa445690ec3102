#include "platform/desktop_platform.h"

#include <QtGlobal>

namespace {
const char platformVariable[] = "QT_QPA_PLATFORM";

// Whether XDG_CURRENT_DESKTOP, a colon-separated list ("ubuntu:GNOME"), names GNOME or KDE.
bool isGnomeOrKde(const QString& currentDesktop) {
    const QStringList names = currentDesktop.split(u':', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.compare(u"GNOME", Qt::CaseInsensitive) == 0 ||
            name.compare(u"KDE", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

QByteArray DesktopPlatform::preferred(const QProcessEnvironment& environment) {
    if (!environment.value(QLatin1String(platformVariable)).isEmpty())
        return {};
    // Xwayland's display beside the compositor's, on one of the two desktops.
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
        environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    if (!isGnomeOrKde(environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))))
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

DesktopPlatform::DesktopPlatform() {
    const QByteArray platforms = preferred(QProcessEnvironment::systemEnvironment());
    if (platforms.isEmpty())
        return;
    qputenv(platformVariable, platforms);
    m_set = true;
}

void DesktopPlatform::restoreUserSetting() {
    if (!m_set)
        return;
    m_set = false;
    // It was set only where the session had none.
    qunsetenv(platformVariable);
}
