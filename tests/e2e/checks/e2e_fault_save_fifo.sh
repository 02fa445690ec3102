#!/usr/bin/env bash
# A save into a named pipe that no one reads, on the real program under Xvfb: after the question
# before replacing, the error box says at once that the name is a pipe and no file, where writing
# into the pipe would have held the window until a reader came. Dismissed, it leaves the program
# going on: the next Save writes the report, unchanged, into a file.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

HEADER="Lecternlamp - https://lecternlamp.example.org/"
BOX_DEADLINE=5 # seconds for the error box: a save that waits for a reader never shows it

start_xvfb
start_accessibility
start_app
window_origin

# The window that has the focus, if it is one that was not there at remember_windows: a popup
# that appears meanwhile (the name field's completer, which lists the pipe) never takes it.
new_focused_window() {
    local wid
    wid=$(xdotool getwindowfocus 2>/dev/null) && [ -n "$wid" ] && ! grep -qxF "$wid" "$E2E_TMP/known" && echo "$wid"
}
wall_ms() { echo $(($(date +%s%N) / 1000000)); }

# Clicks Save in the report window, types $1 into the save dialog and presses Enter.
save_as() {
    remember_windows
    click_control_at "$RX" "$RY" report Save
    wait_until 'SAVE_WID=$(new_focused_window); [ -n "$SAVE_WID" ]' 10 \
        || fail "Save showed no dialog that took the focus"
    remember_windows
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 2 "$1"
    xdotool key --clearmodifiers Return
}

# T-Report lies on the range panel at client (2 + 713 + 96, 2 + 344), 65 x 25.
remember_windows
click_control_at "$WIN_X" "$WIN_Y" main T-Report
wait_for_trace ' report shown$' || fail "T-Report did not show the report window"
wait_until 'REPORT_WID=$(new_window "^Lecternlamp$"); [ -n "$REPORT_WID" ]' 10 || fail "no report window"
wait_for_focus "$REPORT_WID" || fail "the report window did not take the focus"
eval "$(xdotool getwindowgeometry --shell "$REPORT_WID")"
RX=$X RY=$Y

mkdir -p "$E2E_TMP/saved"
PIPE="$E2E_TMP/saved/pipe.txt"
mkfifo "$PIPE"
save_as "$PIPE"
# The pipe is there by that name: the dialog asks before replacing it; "Yes" (Alt+Y).
wait_until 'QUESTION_WID=$(new_focused_window); [ -n "$QUESTION_WID" ]' 10 \
    || fail "no question before replacing the pipe took the focus"
remember_windows
asked=$(wall_ms)
xdotool key --clearmodifiers alt+y
wait_until 'BOX_WID=$(new_window "^Lecternlamp$"); [ -n "$BOX_WID" ]' "$BOX_DEADLINE" \
    || fail "no error box within $BOX_DEADLINE s of saving into the pipe: $(tail -n 3 "$E2E_TMP/app.log")"
box_ms=$(($(wall_ms) - asked))
wait_for_focus "$BOX_WID" || fail "the error box did not take the focus"
message="Cannot create file \"$PIPE\". It is a named pipe, not a file."
wait_until '[ "$(a11y name "$message" 2>/dev/null)" = present ]' 10 || fail "the error box does not say: $message"
xdotool key --clearmodifiers Return
wait_until '! xdotool search --onlyvisible --name "" 2>/dev/null | grep -qxF "$BOX_WID"' 10 \
    || fail "the error box stayed after OK"
! grep -q ' report saved$' "$LECTERNLAMP_TRACE" || fail "the save into the pipe was taken as done"
[ -p "$PIPE" ] || fail "the pipe is gone"
[ "$(ls "$E2E_TMP/saved")" = pipe.txt ] || fail "files left beside the pipe: $(ls "$E2E_TMP/saved")"

# The program goes on: the report window takes the next Save, which writes the report as it was.
wait_for_focus "$REPORT_WID" || fail "the report window did not get the focus back"
save_as "$E2E_TMP/saved/report"
wait_for_trace ' report saved$' 10 || fail "the next save failed: $(tail -n 3 "$E2E_TMP/app.log")"
printf '%s\r\n' "$HEADER" >"$E2E_TMP/expected"
cmp "$E2E_TMP/saved/report.txt" "$E2E_TMP/expected" || fail "the report saved after the error differs"
echo "PASS: the error box came ${box_ms} ms after saving into the pipe; the next save wrote the report"
