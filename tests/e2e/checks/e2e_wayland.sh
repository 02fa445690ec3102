#!/usr/bin/env bash
# The program on a Wayland desktop (sway, headless): as a Wayland client (QT_QPA_PLATFORM=wayland)
# and as an X client through sway's Xwayland, each time the main window at its design size with
# the lamps and the clock drawn, F1 starting the clock, the about and report windows opening from
# their buttons and closing, the name prompt opening at a stop and closing, and F1 reaching the
# main window after each. Then, with both a Wayland
# and an X display in its environment and no platform named, the program runs as a Wayland client.
# Set E2E_SHOTS to a folder to keep the screenshots.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_sway
start_accessibility
# Xwayland's display, before DISPLAY is taken away for the Wayland client.
use_xwayland
X_DISPLAY=$DISPLAY

# F1 starts the clock from the keyboard (the trace shows the start and a tick after it), and F1
# stops it again; $1 says when, for the message.
f1_starts_clock() {
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    wtype -k F1
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -A100 ' start\$' | grep -q ' clock [0-9][0-9] : [0-9][0-9]\$'" 5 ||
        fail "$ROUND: F1 did not start the clock $1"
    wtype -k F1
}

# Presses the shown control named $1 through the accessibility bus, as a click does.
press_once_shown() {
    wait_until "a11y press '$1' >/dev/null 2>&1" 10 || fail "$ROUND: no control '$1' to press"
}

# Checks the main window's design size and its colours in a screenshot: the lamps, the clock panel
# and the clock's yellow digits.
check_drawn() {
    local x y w h shot=$E2E_TMP/$1.png
    read -r x y w h _ <<<"$SWAY_WIN"
    [ "$w" = 902 ] && [ "$h" = 509 ] || fail "$ROUND: the main window is ${w}x$h, expected 902x509"
    wait_until "grab '$shot' && [ \"\$(pixel '$shot' \$(at 578 158 $x $y))\" = 128,0,0 ]" 10 || true
    [ -z "${E2E_SHOTS:-}" ] || cp "$shot" "$E2E_SHOTS/"
    read -r px py < <(at 7 7 "$x" "$y");    expect_pixel "$shot" "$px" "$py" 0,0,0 "$ROUND: black lamp panel"
    read -r px py < <(at 122 158 "$x" "$y"); expect_pixel "$shot" "$px" "$py" 0,128,0 "$ROUND: idle green lamp"
    read -r px py < <(at 350 158 "$x" "$y"); expect_pixel "$shot" "$px" "$py" 128,128,0 "$ROUND: idle yellow lamp"
    read -r px py < <(at 578 158 "$x" "$y"); expect_pixel "$shot" "$px" "$py" 128,0,0 "$ROUND: idle red lamp"
    read -r px py < <(at 12 482 "$x" "$y");  expect_pixel "$shot" "$px" "$py" 0,0,128 "$ROUND: navy clock panel"
    local yellow
    yellow=$(/usr/bin/convert "$shot" -crop 695x170+$((x + 3))+$((y + 323)) +repage -fill black +opaque yellow \
        -fill white -opaque yellow -format '%[fx:int(mean*w*h+0.5)]' info:)
    [ "$yellow" -gt 3000 ] || fail "$ROUND: the clock's yellow digits: only $yellow yellow pixels"
}

# The speaker view of a Wayland client: F5 opens it as a 640 x 360 window; focused, F11 makes it
# full-screen over the whole output and Escape gives it its size back, three times over without
# its size drifting (the compositor gives a window its size back itself; where Qt draws its own
# title bar, as on GNOME, a size the program asked for as well shrank the window by the bar each
# time); F5 on the main window closes it.
check_speaker_view() {
    swaymsg '[title="^Lecternlamp$"] focus' >/dev/null || fail "$ROUND: sway could not focus the main window"
    wtype -k F5
    wait_for_sway_windows 'Lecternlamp speaker view' 1 || fail "$ROUND: F5 opened no speaker view"
    read -r _ _ w h _ <<<"$SWAY_WIN"
    [ "$w" = 640 ] && [ "$h" = 360 ] || fail "$ROUND: the speaker view opened at ${w}x$h, expected 640x360"
    swaymsg '[title="^Lecternlamp speaker view$"] focus' >/dev/null || fail "$ROUND: sway could not focus the view"
    local trip
    for trip in 1 2 3; do
        wtype -k F11
        wait_until 'sway_window "Lecternlamp speaker view" | grep -q "^0 0 1280 1024 "' 10 ||
            fail "$ROUND: F11 (trip $trip) left the view at $(sway_window 'Lecternlamp speaker view'), not full-screen 1280x1024"
        wtype -k Escape
        wait_until 'sway_window "Lecternlamp speaker view" | grep -qE "^[0-9]+ [0-9]+ 640 360 "' 10 ||
            fail "$ROUND: Escape (trip $trip) left the view at $(sway_window 'Lecternlamp speaker view'), not 640x360"
    done
    swaymsg '[title="^Lecternlamp$"] focus' >/dev/null || fail "$ROUND: sway could not focus the main window"
    wtype -k F5
    wait_for_sway_windows 'Lecternlamp speaker view' 0 || fail "$ROUND: F5 did not close the speaker view"
    echo "$ROUND: the speaker view opened at 640x360, F11 and Escape took it to 1280x1024 and back three times, F5 closed it"
}

# One run of the program on platform $1 (wayland or xcb), whose windows sway reports as shell $2.
round() {
    ROUND=$1
    export QT_QPA_PLATFORM=$1
    launch_app
    wait_for_sway_windows Lecternlamp 1 20 ||
        fail "$ROUND: sway shows no main window: $(swaymsg -t get_tree | grep -c '"name"') nodes"
    [ "$(awk '{print $5}' <<<"$SWAY_WIN")" = "$2" ] ||
        fail "$ROUND: the main window is a client of sway's $(awk '{print $5}' <<<"$SWAY_WIN"), expected $2"
    MAIN_WIN=$SWAY_WIN
    check_drawn "$1"
    f1_starts_clock "in the main window"

    press_once_shown '?'
    wait_for_trace ' about shown$' 10 || fail "$ROUND: '?' did not show the about window"
    wait_for_sway_windows About 1 || fail "$ROUND: sway shows no about window"
    echo "$ROUND: main window at $(cut -d' ' -f1-4 <<<"$MAIN_WIN"), about window at $(cut -d' ' -f1-4 <<<"$SWAY_WIN")"
    press_once_shown Close
    wait_for_trace ' about hidden$' 10 || fail "$ROUND: Close did not hide the about window"
    wait_for_sway_windows About 0 || fail "$ROUND: the about window stayed on the screen"
    f1_starts_clock "after the about window closed"

    press_once_shown T-Report
    wait_for_trace ' report shown$' 10 || fail "$ROUND: T-Report did not show the report window"
    wait_for_sway_windows Lecternlamp 2 || fail "$ROUND: sway shows no report window beside the main window"
    press_once_shown Close
    wait_for_sway_windows Lecternlamp 1 || fail "$ROUND: the report window stayed on the screen"
    f1_starts_clock "after the report window closed"
    [ "$1" != wayland ] || check_speaker_view

    # With Record Times ticked, F1 stopping the clock asks for the speaker's name; Escape cancels.
    press_once_shown 'Record Times'
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    wtype -k F1
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -q ' clock [0-9][0-9] : [0-9][0-9]\$'" 5 ||
        fail "$ROUND: F1 did not start the clock"
    wtype -k F1
    wait_for_sway_windows 'Record Time' 1 || fail "$ROUND: stopping the clock asked for no name"
    wtype -k Escape
    wait_for_sway_windows 'Record Time' 0 || fail "$ROUND: Escape did not close the name prompt"
    f1_starts_clock "after the name prompt closed"

    kill "$APP_PID"
    wait_until "e2e_gone $APP_PID" 10 || fail "$ROUND: the program did not end"
    echo "$ROUND: drawn at 902x509, F1 started the clock, the about and report windows and the name prompt opened and closed"
}

unset DISPLAY
round wayland xdg_shell
export DISPLAY=$X_DISPLAY
round xcb xwayland

# With both displays and no platform named, Qt chooses the Wayland client.
unset QT_QPA_PLATFORM
launch_app
wait_for_sway_windows Lecternlamp 1 20 || fail "sway shows no main window with both displays set"
[ "$(awk '{print $5}' <<<"$SWAY_WIN")" = xdg_shell ] ||
    fail "with both displays set the program ran as a client of $(awk '{print $5}' <<<"$SWAY_WIN"), not of Wayland"
echo "both displays set: the program ran as a Wayland client"
