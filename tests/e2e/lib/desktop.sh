# shellcheck shell=bash
# Real desktops on the session's X server (session.sh): a reparenting window manager, a higher
# logical resolution, two monitors on one screen. A set-up that cannot start fails the check with
# a message; it never lets the check pass without it.

# Starts window manager $1 (openbox, xfwm4, mutter (GNOME), kwin_x11 (KDE Plasma), or slow-frame:
# helpers/slow_frame_wm.cpp) and waits until it manages the screen.
start_wm() {
    case $1 in
    openbox) command -v openbox >/dev/null || fail "openbox is not installed"
        openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    xfwm4) command -v xfwm4 >/dev/null || fail "xfwm4 is not installed"
        xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    # GNOME's window manager and compositor on X11; it wants a session bus (start_accessibility).
    mutter) command -v mutter >/dev/null || fail "mutter is not installed"
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "mutter needs a session bus: start_accessibility first"
        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11 mutter --x11 --replace --sm-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    # KDE Plasma's window manager and compositor on X11, a Qt program itself: kept on the X server
    # whatever QT_QPA_PLATFORM the checks set for the program.
    kwin_x11) command -v kwin_x11 >/dev/null || fail "kwin_x11 is not installed"
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "kwin_x11 needs a session bus: start_accessibility first"
        QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
            kwin_x11 --replace >"$E2E_TMP/wm.log" 2>&1 & ;;
    slow-frame) [ -x "${E2E_SLOW_FRAME_WM:-}" ] || fail "the slow-framing window manager was not built (Xlib's headers, libx11-dev, missing?)"
        "$E2E_SLOW_FRAME_WM" >"$E2E_TMP/wm.log" 2>&1 & ;;
    *) fail "no window manager '$1' to start" ;;
    esac
    E2E_PIDS+=($!)
    E2E_WM=$1
    wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 20 \
        || fail "window manager $1 did not start: $(tail -n 5 "$E2E_TMP/wm.log")"
}

# Waits for the frame a window manager puts around window $1 and sets FRAME_LEFT, FRAME_RIGHT,
# FRAME_TOP and FRAME_BOTTOM from _NET_FRAME_EXTENTS.
frame_extents() {
    local extents
    wait_until "extents=\$(xprop -id $1 _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p'); [ -n \"\$extents\" ]" 10 \
        || fail "window $1 got no frame from $E2E_WM"
    # shellcheck disable=SC2034 # read by the scripts that source this file
    IFS=', ' read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$extents"
}

# Sets the logical resolution that Qt programs started after it read (the X resources' Xft.dpi).
set_xft_dpi() {
    echo "Xft.dpi: $1" | xrdb -merge || fail "could not set Xft.dpi to $1"
}

# Splits the screen (start it with E2E_SCREEN=3200x1080x24) into two monitors side by side: the
# primary one, 1280 × 1024 at the left, and a 1920 × 1080 one at its right, as a laptop's panel and
# a projector.
split_monitors() {
    xrandr --setmonitor L 1280/338x1024/270+0+0 screen >/dev/null &&
        xrandr --setmonitor R 1920/508x1080/286+1280+0 none >/dev/null ||
        fail "xrandr could not split the screen into two monitors"
    wait_until '[ "$(xrandr --listmonitors | sed -n "s/^Monitors: //p")" = 2 ]' 10 \
        || fail "the screen was not split into two monitors: $(xrandr --listmonitors)"
}
