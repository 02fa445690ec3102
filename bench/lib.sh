# Helpers of bench/run.sh: a private X server and sound server, programs started and found, and
# small statistics. Source it; everything it starts is ended by PID when the script exits.

# The session the end-to-end checks run in: a temporary home, start_xvfb, start_pulse, fail and
# wait_until. It polls more often here, for the measurements; BENCH_KEEP=1 keeps the folder.
E2E_NAME=bench E2E_FAIL=bench E2E_POLL=0.05 E2E_KEEP=${BENCH_KEEP:-}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/session.sh"
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM LECTERNLAMP_TRACE

# Ends one process started here, by its PID.
stop_pid() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Starts "$@" in the background with its output in $E2E_TMP/<name>.log; sets LAST_PID.
start_program() {
    local name=$1
    shift
    "$@" >"$E2E_TMP/$name.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS+=($LAST_PID)
}

# The visible window of process $1 titled $2 (a regular expression); sets WID, waits up to 20 s.
find_window() {
    WID=""
    wait_until "WID=\$(xdotool search --onlyvisible --pid $1 --name '$2' 2>/dev/null | head -n1); [ -n \"\$WID\" ]" 20 \
        || fail "no window '$2' of process $1"
}

# Sets WIN_X and WIN_Y to the top-left corner of window $1.
window_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WIN_X=$X
    WIN_Y=$Y
}

# Clicks the left button at ($2, $3) inside window $1.
click_at() {
    window_origin "$1"
    xdotool mousemove --sync $((WIN_X + $2)) $((WIN_Y + $3)) click 1
}

# Waits up to $3 seconds until trace file $1 has a line matching the extended regular expression $2.
wait_for_trace() { wait_until "grep -qE '$2' '$1'" "${3:-10}"; }

# Statistics of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
maximum() { sort -g | tail -n1; }
count() { grep -c . || true; }

# Prints field NAME=value of the line(s) on standard input.
field() { { grep -oE "(^| )$1=[^ ]+" || true; } | sed "s/.*$1=//"; }

# $1 / $2 with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0 || a == "nan" || b == "nan") print "-"; else printf "%.2f", a / b }'; }

# Formats number $1 with $2 decimals.
fmt() { awk -v a="$1" -v d="$2" 'BEGIN { if (a == "nan" || a == "") print "-"; else printf "%.*f", d, a }'; }
