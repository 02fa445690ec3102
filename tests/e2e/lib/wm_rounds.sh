# shellcheck shell=bash
# The checks of the program under a reparenting window manager, shared by the scripts of each
# window manager: the frame centred on the screen (the main window, and the about, report and
# name-prompt windows at their first and second showing), the re-layout by outer sizes (client
# and frame) at a first resize to 1.5 times the outer width, at a first resize of the height
# alone and at a maximise, F1 reaching the main window after each modal window closes, Tab
# entering the range buttons at the checked one, and the speaker view opening without taking the
# keyboard from the main window.

WM_LAYOUT="$E2E_HELPERS/wm_layout.py"
layout_as_ruled() { /usr/bin/python3 "$WM_LAYOUT" "$@"; }

# Whether the frame of window $1 is centred on the screen's work area to within a pixel; sets
# CENTRE_NOTE to the figures.
frame_centred() {
    local wid=$1 x y w h area ax ay aw ah dx2 dy2
    x=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left Y: *//p')
    read -r w h < <(xwininfo -id "$wid" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd' ')
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p')
    IFS=', ' read -r ax ay aw ah _ <<<"$area"
    local extents
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    IFS=', ' read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"${extents:-0, 0, 0, 0}"
    # Twice the offset of the frame's centre from the work area's centre, in whole pixels.
    dx2=$((2 * (x - FRAME_LEFT) + w + FRAME_LEFT + FRAME_RIGHT - 2 * ax - aw))
    dy2=$((2 * (y - FRAME_TOP) + h + FRAME_TOP + FRAME_BOTTOM - 2 * ay - ah))
    CENTRE_NOTE="client ${w}x$h at $x,$y, frame $FRAME_LEFT/$FRAME_RIGHT/$FRAME_TOP/$FRAME_BOTTOM, frame centre off by $((dx2 / 2))$([ $((dx2 % 2)) = 0 ] || echo .5),$((dy2 / 2))$([ $((dy2 % 2)) = 0 ] || echo .5)"
    [ "${dx2#-}" -le 2 ] && [ "${dy2#-}" -le 2 ]
}

# Fails unless the frame of window $1 ($2 names it) comes to be centred.
expect_centred() {
    frame_extents "$1"
    wait_until "frame_centred $1" 5 || fail "$2 under $E2E_WM is not centred by its frame: $CENTRE_NOTE"
    echo "$2 under $E2E_WM: $CENTRE_NOTE"
}

# The visible window of the program titled $1 (an extended regular expression) other than the
# main window, if any.
modal_window() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null | grep -vx "$APP_WID" | head -n1
}

# Waits for the modal window titled $1 and sets MODAL_WID.
wait_for_modal() {
    MODAL_TITLE=$1
    wait_until 'MODAL_WID=$(modal_window "$MODAL_TITLE"); [ -n "$MODAL_WID" ]' 10 || fail "no window '$1' under $E2E_WM"
}

# Fails unless F1, pressed after window $1 (titled $2) closed and without a click, starts the
# clock; keys $3 (if any) go first.
f1_starts_clock_after() {
    # shellcheck disable=SC2034 # read in wait_until's condition
    MODAL_TITLE=$2
    wait_until '[ -z "$(modal_window "$MODAL_TITLE")" ]' 10 || fail "$1 did not close under $E2E_WM"
    local ticks
    ticks=$(grep -c ' clock [0-9]' "$LECTERNLAMP_TRACE" || true)
    # shellcheck disable=SC2086
    [ -z "${3:-}" ] || xdotool key $3
    xdotool key F1
    wait_until "[ \$(grep -c ' clock [0-9]' '$LECTERNLAMP_TRACE') -gt $((ticks + 1)) ]" 10 \
        || fail "F1 did not start the clock after $1 closed under $E2E_WM (focus on $(xdotool getwindowfocus 2>&1), main window $APP_WID)"
    echo "F1 started the clock after $1 closed"
}

# The about and report windows at their first and second showing, closed by the window
# manager's close box; F1 after each.
check_about_and_report() {
    local showing
    for showing in first second; do
        click_control "push button" "?"
        wait_for_modal '^About$'
        expect_centred "$MODAL_WID" "the about window at its $showing showing"
        wmctrl -i -c "$MODAL_WID"
        # "?" keeps the focus that the click gave it, and takes no function keys: Tab moves on
        # to "Record Times", which does.
        f1_starts_clock_after "the about window" '^About$' Tab
        xdotool key F1 F2
        click_control "push button" "T-Report"
        wait_for_modal '^Lecternlamp$'
        expect_centred "$MODAL_WID" "the report window at its $showing showing"
        wmctrl -i -c "$MODAL_WID"
        f1_starts_clock_after "the report window" '^Lecternlamp$'
        xdotool key F1 F2
    done
}

# With "Record Times" on, F1 stops the clock and asks for the speaker's name; Enter takes it.
check_name_prompt() {
    click_control "check box" "Record Times"
    local showing seconds
    seconds=$(grep -c ' clock 00 : 01$' "$LECTERNLAMP_TRACE" || true)
    xdotool key F1
    wait_until "[ \$(grep -c ' clock 00 : 01\$' '$LECTERNLAMP_TRACE') -gt $seconds ]" 10 \
        || fail "F1 did not start the clock under $E2E_WM"
    for showing in first second; do
        xdotool key F1
        wait_for_modal '^Record Time$'
        expect_centred "$MODAL_WID" "the name prompt at its $showing showing"
        xdotool key Return
        f1_starts_clock_after "the name prompt" '^Record Time$'
    done
    # Stopped, the name taken, the clock reset.
    xdotool key F1
    wait_for_modal '^Record Time$'
    xdotool key Return
    wait_until '[ -z "$(modal_window "$MODAL_TITLE")" ]' 10 || fail "the name prompt did not close under $E2E_WM"
    xdotool key F2
}

# Tab from Stop enters the range buttons at the checked one only, and the Tab stop follows the
# check: after F4 on the range button has checked the next range, Tab from Stop reaches that one;
# Down moves check and focus back to "04 - 06 minutes". The clock must be halted, Record Times off.
check_tab_enters_the_ranges_at_the_checked_one() {
    click_control "push button" "Stop"
    wait_for_a11y focused "push button Stop" 5 || fail "a click on Stop did not give it the focus under $E2E_WM"
    xdotool key Tab
    wait_for_a11y focused "radio button 04 - 06 minutes" 5 \
        || fail "Tab from Stop under $E2E_WM did not reach the checked range button"
    xdotool key F4
    click_control "push button" "Stop"
    wait_for_a11y focused "push button Stop" 5 || fail "a click on Stop did not give it the focus under $E2E_WM"
    xdotool key Tab
    wait_for_a11y focused "radio button 05 - 07 minutes" 5 \
        || fail "after F4, Tab from Stop under $E2E_WM did not reach the newly checked range button"
    xdotool key Down
    wait_for_a11y focused "radio button 04 - 06 minutes" 5 || fail "Down on the range buttons under $E2E_WM did not move"
    echo "Tab from Stop reached the checked range button, before and after F4, under $E2E_WM"
}

# Whether the speaker view is full-screen as the window manager knows it.
view_full_screen() { xprop -id "$VIEW_WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
view_gone() { ! xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Lecternlamp speaker view$' >/dev/null 2>&1; }

# F5 opens the speaker view and leaves the keyboard to the main window: the window manager has
# taken the view in, and Start keeps the focus, Space on it starts the clock, Tab moves on to Stop
# and Space there stops it. A click on the view gives it the keyboard deliberately: F11 and Escape
# there toggle its full-screen and back, F5 closes it. The clock must be halted, Record Times off.
check_speaker_view_leaves_the_keyboard() {
    click_control "push button" "Stop"
    xdotool key shift+Tab
    wait_for_a11y focused "push button Start" 5 || fail "Shift+Tab from Stop under $E2E_WM did not reach Start"
    xdotool key F5
    find_window "$APP_PID" '^Lecternlamp speaker view$' 10
    VIEW_WID=$WID
    # Managed: the window manager has decided on the view's focus by the time it sets WM_STATE.
    wait_until "xprop -id $VIEW_WID WM_STATE 2>/dev/null | grep -q 'window state: Normal'" 10 \
        || fail "$E2E_WM did not take the speaker view in"
    local focus
    focus=$(xdotool getwindowfocus)
    [ "$focus" = "$APP_WID" ] \
        || fail "F5 under $E2E_WM gave the keyboard to window $focus (the view is $VIEW_WID, the main window $APP_WID)"
    wait_for_a11y focused "push button Start" 5 || fail "Start lost the focus to the speaker view under $E2E_WM"
    local ticks
    ticks=$(grep -c ' clock [0-9]' "$LECTERNLAMP_TRACE" || true)
    xdotool key space
    wait_until "[ \$(grep -c ' clock [0-9]' '$LECTERNLAMP_TRACE') -gt $((ticks + 1)) ]" 10 \
        || fail "with the speaker view open under $E2E_WM, Space on Start did not start the clock (focus on $(a11y focused))"
    xdotool key Tab
    wait_for_a11y focused "push button Stop" 5 || fail "with the speaker view open under $E2E_WM, Tab did not reach Stop"
    xdotool key space
    wait_for_a11y lamps "idle idle idle" 5 || fail "with the speaker view open under $E2E_WM, Space on Stop did not stop the clock"
    xdotool key space
    wait_for_a11y clock "00 : 00" 5 || fail "with the speaker view open under $E2E_WM, Space on Stop did not reset the clock"
    echo "F5 under $E2E_WM left the keyboard on the main window: Space started and stopped the clock, Tab moved on"

    # Near the view's right edge: where it stands over the main window's right edge, that part of
    # it is clear of the main window.
    # shellcheck disable=SC2034 # eval sets all of xdotool's --shell names; local keeps them from leaking
    local X Y WIDTH HEIGHT SCREEN WINDOW full
    eval "$(xdotool getwindowgeometry --shell "$VIEW_WID")"
    click_in "$VIEW_WID" $((WIDTH - 10)) $((HEIGHT / 2))
    wait_for_focus "$VIEW_WID" 5 || fail "a click on the speaker view under $E2E_WM did not give it the keyboard"
    full=$(view_full_screen && echo yes || echo no)
    xdotool key F11
    wait_until "[ \$(view_full_screen && echo yes || echo no) != $full ]" 10 \
        || fail "F11 on the clicked speaker view under $E2E_WM did not toggle full-screen"
    if view_full_screen; then xdotool key Escape; else xdotool key F11; fi
    wait_until "[ \$(view_full_screen && echo yes || echo no) = $full ]" 10 \
        || fail "Escape or F11 on the speaker view under $E2E_WM did not bring back its full-screen state"
    xdotool key F5
    wait_until view_gone 5 || fail "F5 on the clicked speaker view under $E2E_WM did not close it"
    echo "a click gave the speaker view the keyboard under $E2E_WM: F11, Escape and F5 worked on it"
}

# Starts the program afresh (ending the one before) and sets OUTER, its outer size.
start_fresh() {
    if [ -n "${APP_PID:-}" ]; then
        kill "$APP_PID"
        wait_until "e2e_gone $APP_PID" 10 || fail "the program did not end"
    fi
    start_app
    frame_extents "$APP_WID"
    eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
    [ "$WIDTH" = 902 ] && [ "$HEIGHT" = 509 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 902x509"
    OUTER_W=$((WIDTH + FRAME_LEFT + FRAME_RIGHT)) OUTER_H=$((HEIGHT + FRAME_TOP + FRAME_BOTTOM))
}

# Resizes the main window's client area to $1 x $2 and waits until the program has taken it.
resize_client() {
    xdotool windowsize --sync "$APP_WID" "$1" "$2"
    wait_for_a11y size "$1x$2" 10 || fail "the program did not take the size $1 x $2 under $E2E_WM"
}

run_wm_checks() {
    start_xvfb
    start_accessibility
    start_wm "$1"

    # A first resize to half as wide again, by the outer width.
    start_fresh
    echo "frame under $1: left $FRAME_LEFT, right $FRAME_RIGHT, top $FRAME_TOP, bottom $FRAME_BOTTOM"
    expect_centred "$APP_WID" "the main window"
    resize_client $((OUTER_W * 3 / 2 - FRAME_LEFT - FRAME_RIGHT)) 509
    layout_as_ruled "${OUTER_W}x$OUTER_H" "$((OUTER_W * 3 / 2))x$OUTER_H" \
        || fail "a first resize to 1.5 x the outer width under $1 put these controls off the rule (above)"

    # A first resize of the height alone moves controls up or down only.
    start_fresh
    resize_client 902 609
    layout_as_ruled "${OUTER_W}x$OUTER_H" "${OUTER_W}x$((OUTER_H + 100))" \
        || fail "a first resize of the height alone under $1 put these controls off the rule (above)"

    check_tab_enters_the_ranges_at_the_checked_one
    check_speaker_view_leaves_the_keyboard
    check_about_and_report
    check_name_prompt

    # Maximised: the frame changes with the size.
    # shellcheck disable=SC2034 # read in wait_until's condition
    local before="${OUTER_W}x$((OUTER_H + 100))" area
    local framed_w=$((OUTER_W - 902)) framed_h=$((OUTER_H - 509)) # the frame before the maximise
    wmctrl -i -r "$APP_WID" -b add,maximized_vert,maximized_horz
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p')
    IFS=', ' read -r _ _ aw ah _ <<<"$area"
    wait_until "frame_centred $APP_WID && [ \$((FRAME_TOP + FRAME_BOTTOM + \$(a11y size | cut -dx -f2))) = $ah ]" 10 \
        || fail "the window did not take the work area when maximised under $1: $CENTRE_NOTE"
    # The window manager may tell the maximised frame a moment after the new size. openbox at
    # times sets it with no configure event after it, and Qt then goes on reading the frame it
    # had: the window's size with that frame is then the outer size the program laid out for.
    # shellcheck disable=SC2034 # read in wait_until's condition
    local stale="$((aw - FRAME_LEFT - FRAME_RIGHT + framed_w))x$((ah - FRAME_TOP - FRAME_BOTTOM + framed_h))"
    wait_until 'layout_as_ruled "${OUTER_W}x$OUTER_H" "$before" "${aw}x$ah" --only big >"$E2E_TMP/maximised" ||
        layout_as_ruled "${OUTER_W}x$OUTER_H" "$before" "$stale" --only big >/dev/null' 5 \
        || fail "maximised under $1, the lamps and big buttons are off the rule: $(cat "$E2E_TMP/maximised")"
    echo "PASS: under $1 the frame is centred, the re-layout follows the outer sizes, and F1 works after each modal window"
}
