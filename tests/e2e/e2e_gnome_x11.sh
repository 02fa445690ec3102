#!/usr/bin/env bash
# The program under GNOME's window manager on X11 (mutter --x11) on a real Xorg server with the
# dummy driver, first with one monitor, then with two RandR outputs side by side: see
# desktop_checks.sh for what is checked.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
source "$(dirname "$0")/xorg_lib.sh"
source "$(dirname "$0")/desktop_checks.sh"

desktop_rounds_on_xorg mutter "GNOME on X11"
