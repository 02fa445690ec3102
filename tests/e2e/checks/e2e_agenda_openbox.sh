#!/usr/bin/env bash
# The agenda under a window manager (openbox) on one 1920 × 1080 screen: F7 opens it, framed,
# covering none of the main window's range panel, Start, Stop, Record Times or clock as the
# accessibility bus places them; the timer's + and − keys pressed on its table change no name; a
# name edited in the table comes back with Ctrl+Z, and the undo button says what it undoes; closed
# after the timer has moved it, F7 brings it back where it was left.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

AGENDA_TITLE='^Lecternlamp agenda$'
# Gives the agenda the keyboard.
focus_agenda() {
    xdotool windowactivate --sync "$AGENDA_WID" >/dev/null 2>&1 || xdotool windowfocus --sync "$AGENDA_WID"
    wait_for_focus "$AGENDA_WID" || fail "the agenda did not take the focus"
}
# The first row's name as the table reads it.
first_name() { agenda_table | head -n1 | cut -f1; }

E2E_SCREEN=1920x1080x24 start_xvfb
start_accessibility
start_wm openbox
start_app
frame_extents "$APP_WID"
# shellcheck disable=SC2034 # read by the library's messages (click_named, fault)
ROUND=openbox
read_monitors

xdotool windowactivate --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" "$AGENDA_TITLE" 10
AGENDA_WID=$WID
frame_extents "$AGENDA_WID"
# Where it is once openbox has framed and mapped it and the program has done placing it: the same
# frame read twice running.
LAST_FRAME=""
frame_still() {
    local now
    now=$(frame_of_now "$AGENDA_WID") || return 1
    [ "$now" = "$LAST_FRAME" ] || { LAST_FRAME=$now; return 1; }
}
wait_until frame_still 10 || fail "the agenda's frame did not come to rest: $LAST_FRAME"
AGENDA_FRAME=$(frame_of_now "$AGENDA_WID")
MAIN_FRAME=$(frame_of_now "$APP_WID")

# The watched parts of the main window by their names on the accessibility bus: the range panel
# as the box around its range buttons and minute fields, then each control.
range_panel() {
    a11y controls | awk -F'\t' '$1 == "radio button" || $1 == "spin button" {
        split($3, r, " "); if (n++ == 0) { l = r[1]; t = r[2]; R = r[1] + r[3]; B = r[2] + r[4] }
        if (r[1] < l) l = r[1]; if (r[2] < t) t = r[2]
        if (r[1] + r[3] > R) R = r[1] + r[3]; if (r[2] + r[4] > B) B = r[2] + r[4] }
        END { if (n) print l, t, R - l, B - t }'
}
WATCHED=("range panel	$(range_panel)")
for control in "push button	Start" "push button	Stop" "check box	Record Times"; do
    WATCHED+=("${control#*	}	$(a11y place "${control%%	*}" "${control#*	}")")
done
CLOCK=$(a11y clock) || fail "no clock on the accessibility bus"
WATCHED+=("clock	$(a11y extents Lecternlamp "$CLOCK")")
covered=()
for watched in "${WATCHED[@]}"; do
    rect=${watched#*	}
    [ -n "$rect" ] || fail "the main window's ${watched%%	*} is not on the accessibility bus"
    ! overlap "$AGENDA_FRAME" "$rect" || covered+=("${watched%%	*} at $rect")
done
[ ${#covered[@]} = 0 ] \
    || fail "the agenda (frame $AGENDA_FRAME) covers $(printf '[%s] ' "${covered[@]}")(main frame $MAIN_FRAME)"
within "$AGENDA_FRAME" "${AREAS[0]}" || fail "the agenda (frame $AGENDA_FRAME) is not wholly on the screen (${AREAS[0]})"
echo "openbox: the agenda's frame $AGENDA_FRAME beside the main window's $MAIN_FRAME covers none of: $(printf '[%s] ' "${WATCHED[@]}")"

# A row named Ana, added and typed in.
press "Add"
wait_until '[ "$(agenda_table | wc -l)" = 1 ]' 10 || fail "Add made no row: $(agenda_table)"
focus_agenda
xdotool type --delay 20 "Ana"
xdotool key Return
wait_until '[ "$(first_name)" = Ana ]' 10 || fail "the name typed reads '$(first_name)'"

# + and −, which the timer at the meeting took for the clock's correction, and the correction keys
# themselves on the table: no name changes.
xdotool key --delay 20 plus plus plus minus KP_Add KP_Subtract ctrl+Up ctrl+Down
wait_until '[ "$(a11y focused)" = "table Agenda" ]' 5 || fail "the table lost the focus to $(a11y focused)"
[ "$(first_name)" = Ana ] || fail "+ and − on the table made the name '$(first_name)'"

# Typed over with a letter (the editor opens with it), then Ctrl+Z: Ana again.
xdotool type --delay 20 "Zoe"
xdotool key Return
wait_until '[ "$(first_name)" = Zoe ]' 10 || fail "the name typed over reads '$(first_name)'"
wait_until '[ "$(a11y name "Undo edit of name")" = present ]' 5 || fail "no button 'Undo edit of name'"
xdotool key ctrl+z
wait_until '[ "$(first_name)" = Ana ]' 10 || fail "Ctrl+Z left the name '$(first_name)'"
xdotool key ctrl+shift+z
wait_until '[ "$(first_name)" = Zoe ]' 10 || fail "Ctrl+Shift+Z left the name '$(first_name)'"
echo "openbox: + and − on the table changed no name; Zoe typed over Ana came back as Ana with Ctrl+Z and as Zoe with Ctrl+Shift+Z"

# Moved by the timer, closed with Escape and opened again with F7: where it was left.
read -r ax ay _ _ < <(client_of "$AGENDA_WID")
xdotool windowmove --sync "$AGENDA_WID" $((ax - 40)) $((ay - 30))
wait_until 'read -r mx my _ _ < <(client_of "$AGENDA_WID"); [ "$mx" != "$ax" ]' 10 || fail "the agenda did not move"
LEFT_AT=$(frame_of_now "$AGENDA_WID")
focus_agenda
xdotool key Escape
wait_until '! xdotool search --onlyvisible --name "$AGENDA_TITLE" >/dev/null 2>&1' 10 || fail "Escape did not close the agenda"
xdotool windowactivate --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" "$AGENDA_TITLE" 10
AGENDA_WID=$WID
wait_until '[ "$(frame_of_now "$AGENDA_WID")" = "$LEFT_AT" ]' 10 \
    || fail "shown again, the agenda's frame is $(frame_of_now "$AGENDA_WID"), not $LEFT_AT where it was left"
echo "openbox: moved to $LEFT_AT, closed and opened again with F7: there again"
