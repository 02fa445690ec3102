#!/usr/bin/env bash
# The speaker view under a window manager (openbox) on two monitors: F5 opens it full-screen on
# the monitor without the main window, as the window manager knows it; Escape leaves full-screen
# for a 640 × 360 window on that monitor, F11 takes it again, F5 on the view closes it. Opened
# full-screen, it leaves the keyboard to the main window (lib/wm_rounds.sh).
source "$(dirname "$0")/../lib/e2e.sh" "$@"

full_screen() { xprop -id "$VIEW_WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

E2E_SCREEN=3200x1080x24 start_xvfb
split_monitors
start_accessibility
start_wm openbox
start_app
xdotool windowactivate --sync "$APP_WID"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
VIEW_WID=$WID
wait_until '[ "$(geometry_of "$VIEW_WID")" = 1920x1080+1280+0 ] && full_screen' 10 \
    || fail "the view is not full-screen on the right monitor: $(geometry_of "$VIEW_WID"), $(xprop -id "$VIEW_WID" _NET_WM_STATE)"

key_to_view Escape
wait_until '! full_screen && [ "$(geometry_of "$VIEW_WID" | cut -d+ -f1)" = 640x360 ]' 10 \
    || fail "Escape did not leave full-screen: $(geometry_of "$VIEW_WID"), $(xprop -id "$VIEW_WID" _NET_WM_STATE)"
IFS=x+ read -r _ _ x _ <<<"$(geometry_of "$VIEW_WID")"
[ "$x" -ge 1280 ] || fail "the view left full-screen for the other monitor: $(geometry_of "$VIEW_WID")"

key_to_view F11
wait_until '[ "$(geometry_of "$VIEW_WID")" = 1920x1080+1280+0 ] && full_screen' 10 \
    || fail "F11 did not take the right monitor again: $(geometry_of "$VIEW_WID")"

key_to_view F5
wait_until view_gone 5 || fail "F5 on the view did not close it"
echo "openbox: the view full-screen on 1920x1080+1280+0, Escape to 640x360, F11 back, F5 closed it"

check_speaker_view_leaves_the_keyboard
