#!/usr/bin/env bash
# The speaker view on two monitors: F5 opens it full-screen on the monitor without the main
# window and leaves the keyboard to the main window, it shows the lit lamp's colour and the main
# window's clock text, F5 closes it, and it
# moves to the other monitor when its own goes. On one monitor it opens as a 640 × 360 window
# beside the main window.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# Waits for the speaker view to be shown; sets VIEW_WID.
find_speaker_view() {
    find_window "$APP_PID" '^Lecternlamp speaker view$' 10
    VIEW_WID=$WID
}

E2E_SCREEN=3200x1080x24 start_xvfb
split_monitors
start_pulse
start_accessibility
start_app
window_origin
[ "$WIN_X" -lt 1280 ] || fail "the main window is not on the left monitor: $WIN_X, $WIN_Y"

xdotool windowfocus --sync "$APP_WID"
xdotool key F5
find_speaker_view
wait_until '[ "$(geometry_of "$VIEW_WID")" = 1920x1080+1280+0 ]' 10 \
    || fail "the view is not full-screen on the right monitor: $(geometry_of "$VIEW_WID")"
# Opened full-screen, it leaves the keyboard to the main window.
[ "$(xdotool getwindowfocus)" = "$APP_WID" ] \
    || fail "F5 gave the keyboard to window $(xdotool getwindowfocus), not to the main window $APP_WID"
wait_for_a11y focused "push button Start" 5 || fail "Start lost the focus when the view opened"
# Idle: black over the whole monitor, the clock text white in its middle. A new window's
# background is black before the view has painted, so the wait is for the text.
white_in_middle() {
    /usr/bin/convert "$E2E_TMP/idle.png" -crop 1920x360+1280+360 +repage -format '%c' histogram:info: |
        awk '/#FFFFFF/ { n = $1 + 0 } END { print n + 0 }'
}
wait_until 'screenshot "$E2E_TMP/idle.png" && [ "$(white_in_middle)" -gt 5000 ]' 10 \
    || fail "no white clock text in the middle of the idle view ($(white_in_middle) white pixels)"
expect_pixel "$E2E_TMP/idle.png" 1300 20 0,0,0 "the idle view's corner"
expect_pixel "$E2E_TMP/idle.png" 3150 1000 0,0,0 "the idle view's far corner"
wait_for_a11y speaker "00 : 00 none" 10 || fail "the view cannot be read back"

# The lamp test on the green lamp: the view turns green with it.
lamp_test 122 158 1k
wait_for_pixel 1300 20 0,255,0 "$E2E_TMP/green.png" 5 \
    || fail "the view did not turn green with the lamp test: $(pixel "$E2E_TMP/green.png" 1300 20)"
expect_pixel "$E2E_TMP/green.png" $((WIN_X + 122)) $((WIN_Y + 158)) 0,255,0 "the green lamp itself"
expect_pixel "$E2E_TMP/green.png" 3150 1000 0,255,0 "the green view's far corner"
wait_for_a11y speaker "00 : 00 green" 5 || fail "the view's signal reads wrong"

# Timing: the view's clock text is the main window's.
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_for_trace 'clock 00 : 02$' 5 || fail "F1 did not start the clock"
main=$(a11y clock)
view=$(a11y speaker)
[ "${view% *}" = "$main" ] || {
    # A second may have passed between the two reads; the next read of both settles it.
    main=$(a11y clock)
    view=$(a11y speaker)
    [ "${view% *}" = "$main" ] || fail "the view shows '${view% *}', the main window '$main'"
}
[ "${view##* }" = none ] || fail "the view's signal while timing from the start is '${view##* }'"
xdotool key F1
wait_for_a11y lamps "idle idle idle" 3 || fail "F1 did not stop the clock"
wait_for_a11y speaker "$(a11y clock) none" 5 || fail "the stopped view does not show the stopped clock"

xdotool key F5
wait_until view_gone 5 || fail "F5 did not close the view"
echo "two monitors: the view opened on 1920x1080+1280+0, black, green with the lamp test, the clock as the main window's; F5 closed it"

# The projector unplugged while the view is on it: the view moves to the monitor that remains.
xdotool windowfocus --sync "$APP_WID"
xdotool key F5
find_speaker_view
wait_until '[ "$(geometry_of "$VIEW_WID")" = 1920x1080+1280+0 ]' 10 || fail "F5 did not open the view again"
xrandr --delmonitor R >/dev/null || fail "could not remove the right monitor"
on_left() {
    local w h x y
    IFS=x+ read -r w h x y <<<"$(geometry_of "$VIEW_WID")"
    [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] && ! view_gone
}
wait_until on_left 10 || fail "the view did not move to the remaining monitor: $(geometry_of "$VIEW_WID")"
echo "the right monitor removed: the view moved to $(geometry_of "$VIEW_WID")"

# One monitor: a window of 640 × 360 beside the main window, on the screen.
stop_pid() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
stop_pid "$APP_PID"
xrandr --delmonitor L >/dev/null || fail "could not join the monitors"
wait_until '[ "$(xrandr --listmonitors | sed -n "s/^Monitors: //p")" = 1 ]' 10 || fail "still two monitors"
start_app
xdotool windowfocus --sync "$APP_WID"
xdotool key F5
find_speaker_view
wait_until '[ "$(geometry_of "$VIEW_WID" | cut -d+ -f1)" = 640x360 ]' 10 \
    || fail "on one monitor the view is not a 640x360 window: $(geometry_of "$VIEW_WID")"
window_origin
main_geometry=$(geometry_of "$APP_WID")
view_geometry=$(geometry_of "$VIEW_WID")
IFS=x+ read -r mw mh mx my <<<"$main_geometry"
IFS=x+ read -r vw vh vx vy <<<"$view_geometry"
[ "$vx" -ge $((mx + mw)) ] || [ $((vx + vw)) -le "$mx" ] || [ "$vy" -ge $((my + mh)) ] || [ $((vy + vh)) -le "$my" ] \
    || fail "the view ($view_geometry) covers the main window ($main_geometry)"

# A halted time under the lamp test's green, in the window.
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_for_trace 'clock 00 : 03$' 6 || fail "F1 did not start the clock"
xdotool key F1
wait_for_a11y lamps "idle idle idle" 3 || fail "F1 did not stop the clock"
lamp_test 122 158 1k
wait_for_pixel $((vx + 5)) $((vy + 5)) 0,255,0 "$E2E_TMP/window.png" 5 \
    || fail "the view window did not turn green: $(pixel "$E2E_TMP/window.png" $((vx + 5)) $((vy + 5)))"
if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    /usr/bin/convert "$E2E_TMP/window.png" -crop "$view_geometry" +repage "$E2E_SHOTS/speaker-view.png"
fi
echo "one monitor: the view opened as $view_geometry beside the main window $main_geometry, and turned green"
