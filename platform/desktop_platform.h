#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// On the Wayland sessions of GNOME and KDE Plasma the program runs as an X client through
// Xwayland: there Qt 6.4's Wayland client cannot put the speaker view full-screen on the monitor
// it is sent to, nor keep its size across full screen and back, and on GNOME it draws its own title
// bar, which cuts the name prompt's title and offers to maximise fixed dialogs, and the dialogs
// open where the compositor puts new windows instead of over the main window. Through Xwayland the
// desktop frames and places the windows as its own X programs'. Elsewhere (sway, other
// compositors) Qt's own choice stands, and a platform the user names always does.
class DesktopPlatform {
public:
    // The platforms to ask Qt for in the session that environment describes, in order ("xcb;wayland":
    // Wayland still when Xwayland does not answer), or nothing to leave the choice to Qt.
    static QByteArray preferred(const QProcessEnvironment& environment);

    // Asks Qt for the preferred platforms of this process's session, until restoreUserSetting():
    // Qt reads the setting once, as the application object is made.
    DesktopPlatform();
    // The programs this one starts (the browser the links open) get the session's own setting.
    void restoreUserSetting();
    ~DesktopPlatform() { restoreUserSetting(); }

    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

private:
    bool m_set = false;
};
