#!/usr/bin/env bash
# The print server stops between the print dialog and the job: the program goes on, tells the
# user that the report was not printed, and prints it once the server is back.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# The check's own PDF printer writes each job into a folder of its own.
PDF_DIR=$E2E_PDF_DIR
mkdir -p "$PDF_DIR"
touch "$E2E_TMP/before-jobs"
new_jobs() { find "$PDF_DIR" -maxdepth 1 -type f -newer "$E2E_TMP/before-jobs" -printf '%f\n'; }
remove_new_jobs() { new_jobs | while read -r job; do rm -f "$PDF_DIR/$job"; done; }
trap 'remove_new_jobs; e2e_cleanup' EXIT

# Presses Print in the report window and answers the print dialog with Print.
print_report() {
    click_control_in "$REPORT" report Print
    wait_until 'DIALOG=$(visible_window "^Print"); [ -n "$DIALOG" ]' 10 || fail "no print dialog came"
    wait_for_focus "$DIALOG" || fail "the print dialog did not take the focus"
    [ -z "${1:-}" ] || "$1" # what happens while the dialog is open
    xdotool windowfocus --sync "$DIALOG"
    xdotool key Return
    wait_until '[ -z "$(visible_window "^Print")" ]' 10 || fail "the print dialog stayed open"
}
stop_cups() {
    kill "$CUPSD_PID"
    wait "$CUPSD_PID" 2>/dev/null || true
}

start_xvfb
start_cups
CUPSD_PID=${E2E_PIDS[-1]}
start_app
window_origin

# A report with an entry: Record Times, a speech, a name.
click_control_in "$APP_WID" main 'Record Times'
click_control_in "$APP_WID" main Start
wait_for_trace 'clock 00 : 01' 5 || fail "the clock did not start"
click_control_in "$APP_WID" main Stop
wait_until 'PROMPT=$(visible_window "^Record Time$"); [ -n "$PROMPT" ]' 10 || fail "no name prompt"
xdotool windowfocus --sync "$PROMPT"
xdotool type --delay 20 "Guest"
xdotool key Return
click_control_in "$APP_WID" main T-Report
wait_until 'REPORT=$(visible_window "^Lecternlamp$"); [ -n "$REPORT" ]' 10 || fail "the report window did not open"
wait_for_focus "$REPORT" || fail "the report window did not take the focus"

# The server stops while the dialog is open: the job cannot be handed over.
print_report stop_cups
wait_until 'BOX=$(xdotool search --onlyvisible --name "^Lecternlamp$" | grep -vxF -e "$APP_WID" -e "$REPORT" | head -n1); [ -n "$BOX" ]' 10 \
    || fail "no error box said that the report was not printed"
alive
# That nothing comes is the thing tested: give a stray job the time a real one takes to land.
sleep 2
[ -z "$(new_jobs)" ] || fail "a job came out of a stopped print server"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_until '[ -z "$(xdotool search --onlyvisible --name "^Lecternlamp$" | grep -vxF -e "$APP_WID" -e "$REPORT")" ]' 10 \
    || fail "the error box stayed open"

# The server back, the same report prints.
start_cups
print_report
wait_until '[ -n "$(new_jobs)" ]' 20 || fail "no job came out once the print server was back"
alive
grep -q 'report printed' "$LECTERNLAMP_TRACE" || fail "the program did not print the report"
echo "PASS: a stopped print server was reported, and the report printed once the server was back"
