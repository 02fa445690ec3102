#!/usr/bin/env bash
# Start-up and memory with the lectern page off: this tree's program beside an earlier build of it
# (such as the commit before the lectern page, built with the bench preset in a worktree of its
# own) and the bare window, measured as bench/run.sh's figures 1 and 2 are, the three alternating
# in each round so that the machine's load falls on all of them alike.
#   bash bench/lectern_startup.sh EARLIER_PROGRAM [RUNS]    (RUNS defaults to 11)
# Prints the medians; the raw results go to bench/out/startup-earlier.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
EARLIER=$(realpath "${1:?usage: bench/lectern_startup.sh EARLIER_PROGRAM [RUNS]}")
RUNS=${2:-11}
[ -x "$EARLIER" ] || die "$EARLIER is no program"

install_packages build session bench
echo "Building into build-bench/ ..." >&2
build_preset bench
BUILD=$(preset_dir bench)
APP=$BUILD/lecternlamp
BIN=$BUILD/bench
OUT=$ROOT/bench/out
mkdir -p "$OUT"
source bench/lib.sh
start_xvfb
start_pulse
export LANG=C.UTF-8 LC_ALL=C.UTF-8
load_before=$(cut -d' ' -f1 /proc/loadavg)

# One line "NAME startup_ms=... rss_kb=... hwm_kb=..." for program $2, appended to the results.
launch() {
    echo "$1 $("$BIN/bench_launch" --probe "$BIN/bench_paint_probe.so" --settle-ms 1000 -- "$2" 2>>"$E2E_TMP/launch.log")" \
        >>"$OUT/startup-earlier.txt"
}

: >"$OUT/startup-earlier.txt"
for ((i = 1; i <= RUNS; i++)); do
    echo "  round $i of $RUNS" >&2
    launch bare "$BIN/bench_bare_window"
    launch now "$APP"
    launch earlier "$EARLIER"
done

pick() { { grep "^$1 " "$OUT/startup-earlier.txt" || true; } | field "$2"; }
echo
echo "Load average $load_before before, $(cut -d' ' -f1 /proc/loadavg) after; medians of $RUNS runs each, alternating"
echo
echo "| Program | Start-up (exec to first paint) | Peak resident memory 1 s after it |"
echo "|---|---|---|"
for name in bare earlier now; do
    echo "| $name | $(fmt "$(pick "$name" startup_ms | median)" 1) ms | $(awk -v k="$(pick "$name" hwm_kb | median)" 'BEGIN { printf "%.1f", k / 1024 }') MB |"
done
