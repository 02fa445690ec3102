#!/usr/bin/env bash
# The program on two monitors (a laptop's panel, the primary one at the left, and a projector at
# its right), first on a bare X server, then under openbox: the main window starts centred on the
# primary monitor; moved onto the projector, the about window, the report window (at its first and
# its second showing, the pointer left on the panel) and the speaker-name prompt open centred on
# the projector, each transient for the main window; moved back, they open centred on the panel.
# Under a window manager the frame is what is centred.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

E2E_SCREEN=3200x1080x24 start_xvfb
split_monitors
# The monitors' centres, doubled to stay whole: L 1280 x 1024 at 0,0; R 1920 x 1080 at 1280,0.
PANEL_2X="1280 1024"
PROJECTOR_2X="4480 1080"
# A spot on the panel that no window of the program covers.
POINTER_PARK="60 1000"

# Sets FRAME_* to window $1's frame extents (none without a window manager).
frame_of() {
    if [ -n "${E2E_WM:-}" ]; then
        frame_extents "$1"
    else
        FRAME_LEFT=0 FRAME_RIGHT=0 FRAME_TOP=0 FRAME_BOTTOM=0
    fi
}

# Sets CX2 and CY2 to twice the centre of window $1's frame on the screen, and GEOMETRY to a
# description of it; the client's place comes from xwininfo, the frame from frame_of.
frame_centre() {
    local info x y w h
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    CX2=$((2 * (x - FRAME_LEFT) + w + FRAME_LEFT + FRAME_RIGHT))
    CY2=$((2 * (y - FRAME_TOP) + h + FRAME_TOP + FRAME_BOTTOM))
    GEOMETRY="client ${w}x${h} at $x,$y, frame $FRAME_LEFT/$FRAME_RIGHT/$FRAME_TOP/$FRAME_BOTTOM"
}

# Whether window $1's frame is centred on the monitor whose doubled centre is $2 $3, within 1 px.
centred_on() {
    frame_centre "$1" || return 1
    local dx=$((CX2 - $2)) dy=$((CY2 - $3))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# Clicks control $3 of window kind $2 (see control_centre) in window $1 and puts the pointer back
# on the panel at once, before the program has handled the click.
click_control_and_park() {
    local info x y spot
    spot=$(control_centre "$2" "$3")
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    # shellcheck disable=SC2086 # POINTER_PARK is the two words X Y
    xdotool mousemove --sync $((x + ${spot% *})) $((y + ${spot#* })) click 1 mousemove $POINTER_PARK
}

# The visible window titled $1 (an extended regular expression) other than the main window.
shown_modal() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF "$APP_WID" | head -n1
}

# Waits for the modal window titled $1 (named $2 in messages) and checks that it is centred on
# the monitor whose doubled centre is $3 $4 (named $5) and transient for the main window; sets
# MODAL.
expect_modal_centred() {
    local title=$1 name=$2 cx=$3 cy=$4 monitor=$5 transient
    wait_until 'MODAL=$(shown_modal "$title"); [ -n "$MODAL" ]' 10 || fail "$ROUND: the $name did not open"
    frame_of "$MODAL"
    if ! wait_until "centred_on $MODAL $cx $cy" 5; then
        frame_centre "$MODAL"
        fail "$ROUND: the $name opened with its centre at $((CX2 / 2)),$((CY2 / 2)) ($GEOMETRY), not centred on the $monitor"
    fi
    transient=$(xprop -id "$MODAL" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    [ "$((transient))" = "$((APP_WID))" ] ||
        fail "$ROUND: the $name is transient for '${transient:-nothing}', not for the main window $(printf 0x%x "$APP_WID")"
    echo "$ROUND: the $name opened centred on the $monitor ($GEOMETRY)"
}

# Waits until the window titled $1 has gone.
closed() {
    # shellcheck disable=SC2034 # read in wait_until's condition
    local title=$1
    wait_until '[ -z "$(shown_modal "$title")" ]' 10 || fail "$ROUND: the window titled $1 stayed open"
}

# Moves the main window to $1, $2 (its client's top-left corner, or its frame's under a window
# manager) and waits until it is there.
move_main() {
    xdotool windowmove "$APP_WID" "$1" "$2"
    wait_until "main_at $1 $2" 10 || fail "$ROUND: the main window did not move to $1, $2"
}
main_at() {
    local info x y
    info=$(xwininfo -id "$APP_WID")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    [ "$x" -ge "$1" ] && [ "$x" -le $(($1 + FRAME_LEFT)) ] && [ "$y" -ge "$2" ] && [ "$y" -le $(($2 + FRAME_TOP)) ]
}

# Opens the modal windows from the main window while it is on the monitor named $1 with doubled
# centre $2 $3, and checks where each opens; the pointer stays on the panel meanwhile.
modals_open_on() {
    local monitor=$1 cx=$2 cy=$3 showing
    # "?" on the range panel opens the about window; its Close button closes it.
    click_control_and_park "$APP_WID" main '?'
    expect_modal_centred '^About$' "about window" "$cx" "$cy" "$monitor"
    click_control_and_park "$MODAL" about Close
    closed '^About$'

    # T-Report opens the report window; its Close button closes it.
    for showing in first second; do
        click_control_and_park "$APP_WID" main T-Report
        expect_modal_centred '^Lecternlamp$' "report window ($showing showing)" "$cx" "$cy" "$monitor"
        click_control_and_park "$MODAL" report Close
        closed '^Lecternlamp$'
    done

    # Stop after a running clock, with Record Times ticked, asks for the speaker's name.
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    click_control_and_park "$APP_WID" main Start
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -q ' clock 00 : 0[1-9]\$'" 5 ||
        fail "$ROUND: Start did not start the clock"
    click_control_and_park "$APP_WID" main Stop
    expect_modal_centred '^Record Time$' "name prompt" "$cx" "$cy" "$monitor"
    wait_for_focus "$MODAL" || fail "$ROUND: the name prompt did not take the focus"
    xdotool key Escape
    closed '^Record Time$'
}

# One run of the program on the session as it stands (a window manager started or not).
round() {
    ROUND=$1
    start_app
    frame_of "$APP_WID"
    # shellcheck disable=SC2086
    wait_until "centred_on $APP_WID $PANEL_2X" 5 || {
        frame_centre "$APP_WID"
        fail "$ROUND: the main window started with its centre at $((CX2 / 2)),$((CY2 / 2)) ($GEOMETRY), not centred on the primary monitor"
    }
    echo "$ROUND: the main window started centred on the primary monitor ($GEOMETRY)"
    click_control_and_park "$APP_WID" main 'Record Times'

    move_main 1400 120
    # shellcheck disable=SC2086
    modals_open_on projector $PROJECTOR_2X
    move_main 60 80
    # shellcheck disable=SC2086
    modals_open_on panel $PANEL_2X

    kill "$APP_PID"
    wait_until "e2e_gone $APP_PID" 10 || fail "$ROUND: the program did not end"
}

round "no window manager"
start_wm openbox
round "openbox"
echo "two monitors: the modal windows opened on the main window's monitor, with and without openbox"
