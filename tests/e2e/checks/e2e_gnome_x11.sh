#!/usr/bin/env bash
# The program in GNOME's X11 session: GNOME's window manager (mutter --x11) on a real Xorg server
# with the dummy driver, first with one monitor, then with two RandR outputs side by side: see
# lib/desktop_rounds.sh for what is checked.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# GNOME on X11 with $1 monitors.
gnome_on_x11() {
    start_xorg_dummy "$1"
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
    start_wm mutter
}

desktop_rounds gnome_on_x11 "GNOME on X11"
