#!/usr/bin/env bash
# Start-up time and peak memory of the Windows program under Wine beside the Linux program, in one
# run on one X server: for each, from the start until the main window's clock panel shows navy at
# a known pixel, and the peak resident memory of the program's process (VmHWM; under Wine, the
# lecternlamp.exe process's). RUNS alternating runs each (default 5); prints medians and ratios.
#   bench/windows_startup.sh build/lecternlamp build-windows/lecternlamp.exe
set -euo pipefail
LINUX_APP=$(realpath "${1:?usage: $0 path/to/lecternlamp path/to/lecternlamp.exe}")
WINDOWS_APP=$(realpath "${2:?usage: $0 path/to/lecternlamp path/to/lecternlamp.exe}")
RUNS=${RUNS:-5}
# shellcheck disable=SC2034 # set for session.sh, sourced next
E2E_NAME=winbench
# Qt for Windows is found through the home folder, which the session replaces with its own.
LECTERNLAMP_WINDOWS_QT=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_qt_prefix' _ "$(dirname "$0")/..")}
export LECTERNLAMP_WINDOWS_QT
source "$(dirname "$0")/../tests/e2e/lib/session.sh"
WINE_RUN=$(realpath "$(dirname "$0")/../tests/windows/run_under_wine.sh")
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
# The prefix is the benchmark's own: its wineserver ends whatever still runs in it, and nothing else.
bench_cleanup() {
    WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver -k 2>/dev/null || true
    e2e_cleanup
}
trap bench_cleanup EXIT
start_xvfb
"$WINE_RUN" hostname >/dev/null

# The peak resident memory in kB of process $1.
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

# Starts "$@", waits for the painted main window, prints "ms kB", and ends the program: the process
# that owns the window (Linux's program itself; under Wine, lecternlamp.exe's own Unix process,
# which Wine names as the window's), by its id.
measure() {
    local started pid wid ms kb program
    started=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    wait_until 'wid=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$wid" ] &&
        eval "$(xdotool getwindowgeometry --shell "$wid")" &&
        [ "$(/usr/bin/import -window root -crop 1x1+$((X + 12))+$((Y + 482)) -depth 8 rgb:- | od -An -tu1 | tr -s " ")" = " 0 0 128" ]' "${LIMIT:-60}" ||
        fail "no painted main window: $*"
    ms=$((($(date +%s%N) - started) / 1000000))
    program=$(xdotool getwindowpid "$wid") || fail "the window of $* names no process"
    kb=$(peak_kb "$program")
    kill "$program" 2>/dev/null || true
    wait_until "e2e_gone $program" 20 || kill -9 "$program" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wait_until '! xdotool search --name "^Lecternlamp$" >/dev/null 2>&1' 20 || true
    echo "$ms $kb"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$E2E_TMP/linux" && : >"$E2E_TMP/windows"
# Not timed: the first window program in a fresh prefix has Wine read every font of the machine.
LIMIT=180 measure "$WINE_RUN" "$WINDOWS_APP" >/dev/null
for _ in $(seq "$RUNS"); do
    measure "$LINUX_APP" >>"$E2E_TMP/linux"
    measure "$WINE_RUN" "$WINDOWS_APP" >>"$E2E_TMP/windows"
done
lm=$(cut -d' ' -f1 "$E2E_TMP/linux" | median) lk=$(cut -d' ' -f2 "$E2E_TMP/linux" | median)
wm=$(cut -d' ' -f1 "$E2E_TMP/windows" | median) wk=$(cut -d' ' -f2 "$E2E_TMP/windows" | median)
printf 'Linux:   start-up %d ms, peak memory %.1f MB\n' "$lm" "$(echo "$lk / 1024" | bc -l)"
printf 'Wine:    start-up %d ms, peak memory %.1f MB\n' "$wm" "$(echo "$wk / 1024" | bc -l)"
printf 'Ratios:  start-up %.2f, memory %.2f (Wine / Linux, medians of %d runs each)\n' \
    "$(echo "$wm / $lm" | bc -l)" "$(echo "$wk / $lk" | bc -l)" "$RUNS"
