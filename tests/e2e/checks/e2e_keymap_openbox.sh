#!/usr/bin/env bash
# The program's keys wherever the timer is, under openbox on a 1920x1080 screen, typed into the
# window the user has active (never sent to a window by its id). With the agenda active and its
# table focused: F5 opens the speaker view, F6 the lectern page's window, F1 starts the clock,
# Ctrl+Up and Ctrl+Down move it by five seconds either way, and none of F1, F2, F4, Ctrl+Up,
# Ctrl+Down starts an edit or changes a cell. With the main window active: F8 calls the agenda's
# next speaker, the correction keys move the clock, Shift+F10 and the menu key open the clock
# panel's menu. The clock is read from the program's trace, the agenda from the accessibility bus.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

AGENDA_TITLE='^Lecternlamp agenda$'

# The popup menus the program shows now, a window id a line: windows of the program straight on
# the root that the window manager does not frame (override-redirect), mapped.
shown_menus() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $APP_PID\$" || continue
        xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' && echo "$w"
    done
    return 0
}
# Types F1 into the active window and waits until the clock has run $1 seconds since.
start_clock() {
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    xdotool key F1
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -q ' start\$'" 5 || fail "F1 on $2 did not start the clock"
    wait_until "s=\$(clock_seconds $lines); [ -n \"\$s\" ] && [ \$s -ge $1 ]" $(($1 + 5)) || fail "the clock did not run from $2"
    echo "F1 on $2: the clock started"
}
# Types key $1 into the active window and waits until the clock shows the running time moved by
# $2 seconds (5 or -5): within 3 seconds the clock's own ticks add at most 4.
expect_correction() {
    local lines before
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    before=$(clock_seconds)
    xdotool key "$1"
    if [ "$2" -gt 0 ]; then
        wait_until "s=\$(clock_seconds $lines); [ -n \"\$s\" ] && [ \$s -ge $((before + 5)) ]" 3
    else
        wait_until "s=\$(clock_seconds $lines); [ -n \"\$s\" ] && [ \$s -le $((before - 4)) ]" 3
    fi || fail "$1 on $3 did not move the clock by $2 s (from $before s; now $(clock_seconds) s)"
    echo "$1 on $3: the clock from $before s to $(clock_seconds $lines) s"
}

E2E_SCREEN=1920x1080x24 start_xvfb
start_accessibility
start_wm openbox
start_app
activate "$APP_WID"
xdotool key F7
expect_window "$AGENDA_TITLE" "F7 on the main window opened no agenda"
AGENDA_WID=$WID
activate "$AGENDA_WID"

# Two speakers typed in as a user does: Add opens the new row's name for typing.
for name in Ana Ben; do
    press "Add"
    # The accessibility bus names the focus "table cell" while a cell's editor has it.
    wait_until "a11y focused | grep -q '^table cell'" 5 || fail "Add opened no name to type: $(a11y focused)"
    xdotool type --delay 5 "$name"
    xdotool key Return
done
wait_until "agenda_table | grep -q '^Ben'" 5 || fail "the speakers were not typed in: $(agenda_table)"
agenda_table >"$E2E_TMP/table-before"
wait_until "[ \"\$(a11y focused)\" = 'table Agenda' ]" 5 || fail "the agenda's table does not have the keyboard: $(a11y focused)"

# From the agenda: F5 and F6 open their windows; the agenda is given the keyboard back as the
# timer would click it.
xdotool key F5
expect_window '^Lecternlamp speaker view$' "F5 on the agenda opened no speaker view"
echo "F5 on the agenda: the speaker view opened"
activate "$AGENDA_WID"
xdotool key F6
expect_window '^Lecternlamp lectern page$' "F6 on the agenda opened no lectern page window"
echo "F6 on the agenda: the lectern page's window opened"
activate "$AGENDA_WID"
wait_until "[ \"\$(a11y focused)\" = 'table Agenda' ]" 5 || fail "the agenda's table lost the keyboard: $(a11y focused)"

start_clock 2 "the agenda"
expect_correction ctrl+Up 5 "the agenda"
expect_correction ctrl+Down -5 "the agenda"
xdotool key F1
wait_for_trace ' stop$' 5 || fail "F1 on the agenda did not stop the clock"
xdotool key F2 F4
[ "$(a11y focused)" = 'table Agenda' ] || fail "a command key gave the agenda's table an editor: $(a11y focused)"
agenda_table >"$E2E_TMP/table-after"
cmp -s "$E2E_TMP/table-before" "$E2E_TMP/table-after" \
    || fail "the command keys changed the agenda: $(diff "$E2E_TMP/table-before" "$E2E_TMP/table-after")"
echo "F1, F2, F4, Ctrl+Up, Ctrl+Down on the agenda's table: no cell changed"

# From the main window: F8 calls the first speaker, as the agenda's status line says.
activate "$APP_WID"
xdotool key F2
xdotool key F8
wait_until "a11y name 'Next: Ana, on the range the main window shows.' | grep -q present" 5 \
    || fail "F8 on the main window did not call Ana"
echo "F8 on the main window: Ana is the current speaker"
start_clock 6 "the main window"
expect_correction ctrl+Up 5 "the main window"
expect_correction ctrl+Down -5 "the main window"
xdotool key F1

# The clock panel's menu from the keyboard, over the clock; Escape closes it.
read -r CLOCK_X CLOCK_Y CLOCK_W CLOCK_H <<<"$(a11y extents Lecternlamp "$(a11y clock)")"
[ -n "$CLOCK_H" ] || fail "the clock cannot be found on the main window"
for key in shift+F10 Menu; do
    activate "$APP_WID"
    xdotool key "$key"
    wait_until '[ -n "$(shown_menus)" ]' 5 || fail "$key on the main window opened no menu"
    eval "$(xdotool getwindowgeometry --shell "$(shown_menus | head -n1)")"
    [ "$X" -ge "$CLOCK_X" ] && [ "$X" -lt $((CLOCK_X + CLOCK_W)) ] && [ "$Y" -ge "$CLOCK_Y" ] &&
        [ "$Y" -lt $((CLOCK_Y + CLOCK_H)) ] \
        || fail "$key opened the menu at $X,$Y, not over the clock ($CLOCK_W x $CLOCK_H at $CLOCK_X,$CLOCK_Y)"
    xdotool key Escape
    wait_until '[ -z "$(shown_menus)" ]' 5 || fail "Escape did not close the menu"
    echo "$key on the main window: the clock panel's menu opened over the clock at $X,$Y"
done
echo "keymap: the keys acted from the agenda and from the main window alike"
