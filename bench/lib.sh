# shellcheck shell=bash
# Helpers of bench/run.sh: programs started and ended, and small statistics. Source it; everything
# it starts is ended by PID when the script exits.

# The session the end-to-end checks run in: a temporary home, start_xvfb, start_pulse, start_app
# with its trace, find_window, window_origin, click_in, wait_for_trace, fail and wait_until. It
# polls more often here, for the measurements; BENCH_KEEP=1 keeps the folder.
# shellcheck disable=SC2034 # set for session.sh, sourced next
E2E_NAME=bench E2E_FAIL=bench E2E_POLL=0.05 E2E_KEEP=${BENCH_KEEP:-}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib/session.sh"
# Nothing of the caller's session reaches the programs measured: no accessibility bus, no other
# platform, no logging that the measurement would pay for.
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_LOGGING_RULES QT_MESSAGE_PATTERN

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
    E2E_PIDS+=("$LAST_PID")
}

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
