#!/usr/bin/env bash
# A presenter's clicker, under openbox on a 1920x1080 screen: its keys typed into the window the
# user has active, as a clicker's receiver types them. Page Down starts and stops the clock and
# Page Up sets it back, from the main window and from the agenda's table; with CntDown focused,
# where F1 does nothing, Page Down does nothing either. B and the full stop turn the speaker view
# black and back. The clock is read from the program's trace, the focus from the accessibility bus,
# the view from the screen.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# Types key $1 into the active window and waits for the trace to show a line ending in $2 after
# the key; fails with $3.
key_then_trace() {
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    xdotool key "$1"
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -qE '$2\$'" 5 || fail "$3"
}
# Starts and stops the clock with Page Down and sets it back with Page Up, from the active
# window, which $1 names.
page_keys_work_the_clock() {
    local lines
    key_then_trace Next ' start' "Page Down on $1 did not start the clock"
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    wait_until "s=\$(clock_seconds $lines); [ -n \"\$s\" ] && [ \$s -ge 1 ]" 5 || fail "the clock did not run from $1"
    key_then_trace Next ' stop' "Page Down on $1 did not stop the clock"
    key_then_trace Prior ' clock 00 : 00' "Page Up on $1 did not set the clock back"
    echo "Page Down and Page Up on $1: the clock started, stopped and went back to 00 : 00"
}
# Moves the keyboard with Tab, as a user does, until the accessibility bus names $1 focused.
tab_to() {
    for _ in $(seq 1 40); do
        [ "$(a11y focused)" = "$1" ] && return 0
        xdotool key Tab
    done
    fail "Tab never reached $1: $(a11y focused)"
}
# The number of colours the speaker view shows on the screen, and whether one of them is black.
# The view's place on the screen as the X server has it (xdotool's can be the frame's).
view_place() {
    xwininfo -id "$VIEW_WID" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }'
}
view_colours() {
    screenshot "$E2E_TMP/view.png"
    /usr/bin/convert "$E2E_TMP/view.png" -crop "$(view_place)" +repage -format '%k' info:
}
view_black() {
    local place x
    place=$(view_place)
    x=${place#*+}
    [ "$(view_colours)" = 1 ] && [ "$(pixel "$E2E_TMP/view.png" "${x%+*}" "${place##*+}")" = 0,0,0 ]
}

E2E_SCREEN=1920x1080x24 start_xvfb
start_accessibility
start_wm openbox
start_app
activate "$APP_WID"
page_keys_work_the_clock "the main window"

# Where F1 does nothing: a key that acts everywhere (F5, the speaker view) comes after the one
# tried, and the trace shows whether the clock started before it.
tab_to 'push button CntDown'
for key in F1 Next; do
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    xdotool key "$key" F5
    wait_until "xdotool search --all --onlyvisible --pid $APP_PID --name '^Lecternlamp speaker view\$' >/dev/null 2>&1" 10 ||
        fail "F5 after $key on CntDown opened no speaker view"
    ! tail -n +$((lines + 1)) "$LECTERNLAMP_TRACE" | grep -qE ' (start|clock 10)$' || fail "$key on CntDown started the clock"
    [ "$(a11y focused)" = 'push button CntDown' ] || fail "$key moved the keyboard from CntDown: $(a11y focused)"
    xdotool key F5
    wait_until "! xdotool search --all --onlyvisible --pid $APP_PID --name '^Lecternlamp speaker view\$' >/dev/null 2>&1" 10 ||
        fail "F5 did not close the speaker view"
    echo "$key on CntDown: the clock stayed at rest"
done

# The speaker view blanked and back from the main window, over a running clock started from
# Start, which takes the keys.
activate "$APP_WID"
tab_to 'push button Start'
key_then_trace Next ' start' "Page Down on the main window did not start the clock again"
started=$(wc -l <"$LECTERNLAMP_TRACE")
xdotool key F5
expect_window '^Lecternlamp speaker view$' "F5 opened no speaker view"
VIEW_WID=$WID
wait_until '[ "$(view_colours)" -gt 1 ]' 10 || fail "the speaker view shows no clock"
xdotool key b
wait_until view_black 10 || fail "B did not turn the speaker view black ($(view_colours) colours at $(view_place))"
xdotool key period
wait_until '[ "$(view_colours)" -gt 1 ]' 10 || fail "the full stop did not bring the speaker view back"
echo "B and the full stop: the speaker view went black and came back"
# The clock ran under the black; shown past 00 : 00 before it stops, Page Up has a time to undo.
wait_until "s=\$(clock_seconds $started); [ -n \"\$s\" ] && [ \$s -ge 1 ]" 5 || fail "the clock did not run on"
key_then_trace Next ' stop' "Page Down on the main window did not stop the clock"
key_then_trace Prior ' clock 00 : 00' "Page Up on the main window did not set the clock back"

# From the agenda, its table focused.
xdotool key F7
expect_window '^Lecternlamp agenda$' "F7 on the main window opened no agenda"
activate "$WID"
wait_until "[ \"\$(a11y focused)\" = 'table Agenda' ]" 5 || fail "the agenda's table does not have the keyboard: $(a11y focused)"
page_keys_work_the_clock "the agenda's table"
echo "clicker: Page Down and Page Up worked the clock where F1 and F2 do, and B blanked the speaker view"
