#!/usr/bin/env bash
# Nothing kept between runs: a session that opens every dialog of the program (colour, about,
# report, save, print, the name prompt, the error box) leaves the user's home and configuration
# folders as it found them, but for the report saved on purpose.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

export XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share" XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$HOME/Documents"

start_xvfb
# The user's session: a sound server, and a print server where these checks have one.
start_pulse
if declare -F start_cups >/dev/null; then
    start_cups
    # What the check's own PDF printer prints lands in a folder of its own, outside the home.
    PDF_DIR=$E2E_PDF_DIR
    touch "$E2E_TMP/before-jobs"
    trap '[ -d "$PDF_DIR" ] && find "$PDF_DIR" -maxdepth 1 -type f -newer "$E2E_TMP/before-jobs" -delete; e2e_cleanup' EXIT
else
    export CUPS_SERVER="$E2E_TMP/no-print-server" # never the machine's own print server
fi

# Everything in the home folder, with its time of change, before the program first runs.
home_state() { (cd "$HOME" && find . -mindepth 1 -printf '%p %T@\n' | sort); }
home_state >"$E2E_TMP/home-before"
# Times of change may be kept to the second: a change from here on must show as another second.
wait_until '[ "$(date +%s)" -gt "$(stat -c %Y "$E2E_TMP/home-before")" ]' 5 || fail "the clock stands still"

# Waits for the visible window titled $1 (an extended regular expression) and focuses it.
focus_window() {
    WANTED=$1
    wait_until 'DIALOG=$(visible_window "$WANTED" "${REPORT:-}"); [ -n "$DIALOG" ]' 10 || fail "no window titled $1 came"
    wait_for_focus "$DIALOG" || fail "the window titled $1 did not take the focus"
}
gone() {
    # shellcheck disable=SC2034 # read in wait_until's condition
    WANTED=$1
    wait_until '[ -z "$(visible_window "$WANTED" "${REPORT:-}")" ]' 10 || fail "the window titled $1 stayed open"
}
# Asks the window $1 to close, as a window manager's close box does (WM_DELETE_WINDOW).
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32)  # 33: ClientMessage
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
}

start_app
window_origin
xdotool windowfocus --sync "$APP_WID"

# The colour dialog, a colour chosen.
click_control_in "$APP_WID" main c
focus_window '^Select Colou?r$'
xdotool key Return
gone '^Select Colou?r$'

# The about window.
click_control_in "$APP_WID" main '?'
focus_window '^About$'
click_control_in "$DIALOG" about Close
gone '^About$'

# A speech recorded under a name.
click_control_in "$APP_WID" main 'Record Times'
click_control_in "$APP_WID" main Start
wait_for_trace 'clock 00 : 01' 5 || fail "the clock did not start"
click_control_in "$APP_WID" main Stop
focus_window '^Record Time$'
xdotool type --delay 20 "Guest"
xdotool key Return
gone '^Record Time$'

# The report: a save that fails (the error box), one that succeeds, and a print (or the error box
# that says there is no printer).
click_control_in "$APP_WID" main T-Report
wait_until 'REPORT=$(visible_window "^Lecternlamp$" "${REPORT:-}"); [ -n "$REPORT" ]' 10 || fail "the report window did not open"
wait_for_focus "$REPORT" || fail "the report window did not take the focus"
save_as() {
    click_control_in "$REPORT" report Save
    focus_window '^Save'
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
}
save_as "$HOME/missing/meeting.txt"
focus_window '^Lecternlamp$'
xdotool key Return
gone '^Lecternlamp$'
save_as "$HOME/Documents/meeting.txt"
wait_until '[ -s "$HOME/Documents/meeting.txt" ]' 10 || fail "the report was not saved"
grep -q 'Guest  -->  00 : 0' "$HOME/Documents/meeting.txt" || fail "the saved report lacks the entry"
click_control_in "$REPORT" report Print
if declare -F start_cups >/dev/null; then
    focus_window '^Print'
else
    focus_window '^Lecternlamp$'
fi
xdotool key Return
wait_until '[ -z "$(visible_window "^(Print.*|Lecternlamp)$" "${REPORT:-}")" ]' 10 || fail "the print dialog stayed open"
click_control_in "$REPORT" report Close
wait_until '! xdotool search --onlyvisible --name "^Lecternlamp$" | grep -qx "$REPORT"' 10 \
    || fail "the report window stayed open"

# The program ends as the user closes its window, as it always does: whatever it would write on
# the way out is written.
close_window "$APP_WID"
wait_until '! kill -0 "$APP_PID" 2>/dev/null' 20 || fail "the program did not end when its window closed"
wait "$APP_PID" || fail "the program ended with status $?: $(tail -n 5 "$E2E_TMP/app.log")"

home_state >"$E2E_TMP/home-after"
changed=$(comm -13 "$E2E_TMP/home-before" "$E2E_TMP/home-after" | grep -v '^\./Documents \|^\./Documents/meeting\.txt ' || true)
[ -z "$changed" ] || fail "the run left behind or changed in the home folder:
$changed"
echo "PASS: after every dialog, the home folder holds nothing new but the saved report"
