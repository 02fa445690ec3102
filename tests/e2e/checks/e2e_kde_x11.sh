#!/usr/bin/env bash
# The program in KDE Plasma's X11 session: KDE's window manager (kwin_x11) on a real Xorg server
# with the dummy driver, first with one monitor, then with two RandR outputs side by side: see
# lib/desktop_rounds.sh for what is checked.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# KDE Plasma on X11 with $1 monitors.
kde_on_x11() {
    start_xorg_dummy "$1"
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=x11 KDE_FULL_SESSION=true
    start_wm kwin_x11
}

desktop_rounds kde_on_x11 "KDE Plasma on X11"
