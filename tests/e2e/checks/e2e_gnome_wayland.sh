#!/usr/bin/env bash
# The program in GNOME's Wayland session (gnome-shell headless, with Xwayland), first on one
# monitor, then on two: with no platform named it runs as an X client through Xwayland, and
# lib/desktop_rounds.sh checks its windows there. Then, with QT_QPA_PLATFORM=wayland, the platform the
# user names is kept: the program is a Wayland client of the shell.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# The client type mutter gives the program's window titled $1: 0 a Wayland client, 1 an X one.
client_type() {
    shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() == $APP_PID && w.title == '$1').map(w => w.get_client_type())"
}

# With the user's QT_QPA_PLATFORM=wayland, the main window is a Wayland client of the shell's.
user_platform_kept() {
    QT_QPA_PLATFORM=wayland launch_app
    wait_until '[ "$(client_type Lecternlamp)" = "[0]" ]' 20 ||
        fail "with QT_QPA_PLATFORM=wayland the main window is of client type $(client_type Lecternlamp), not a Wayland client ([0])"
    echo "GNOME on Wayland: with QT_QPA_PLATFORM=wayland the program ran as a Wayland client"
}

desktop_rounds start_gnome_wayland "GNOME on Wayland" user_platform_kept
