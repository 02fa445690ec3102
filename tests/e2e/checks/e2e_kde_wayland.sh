#!/usr/bin/env bash
# The program in KDE Plasma's Wayland session (kwin_wayland on virtual outputs, with Xwayland),
# first on one monitor, then on two: with no platform named it runs as an X client through
# Xwayland, and lib/desktop_rounds.sh checks its windows there. Then, with QT_QPA_PLATFORM=wayland,
# the platform the user names is kept: the program is a Wayland client, with no window on
# Xwayland.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# With the user's QT_QPA_PLATFORM=wayland, the program paints its main window (launch_app waits
# for that) and shows none on Xwayland.
user_platform_kept() {
    QT_QPA_PLATFORM=wayland launch_app
    ! xdotool search --all --pid "$APP_PID" >/dev/null 2>&1 ||
        fail "with QT_QPA_PLATFORM=wayland the program has windows on Xwayland"
    echo "KDE on Wayland: with QT_QPA_PLATFORM=wayland the program ran as a Wayland client"
}

desktop_rounds start_kde_wayland "KDE Plasma on Wayland" user_platform_kept
