#!/usr/bin/env bash
# Start-up and memory alone: bench/run.sh's figures 1 and 2 (exec to first paint and the peak
# resident memory 1 s after it, the program and the bare window alternating, RUNS rounds; here the
# bare window with its one clock label, bench_bare_window --ticking, takes its turn in each round
# too, the least a window that draws text starts in) and the three-hour meeting beside its own floor (bench_meeting_floor: the bare window once it has printed
# and played a sound, what a meeting loads that a window alone does not), measured the same way as
# there. A few minutes instead of run.sh's ten, for checking what a change did to start-up.
#   bash bench/startup.sh [RUNS]     (RUNS defaults to 7, run.sh's count)
# BENCH_BUILD=FOLDER measures an existing build of the bench preset there instead of building
# build-bench/. The raw results go to bench/out/startup.txt, meeting.txt and meeting-floor.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
RUNS=${1:-7}

install_packages build session bench
if [ -n "${BENCH_BUILD:-}" ]; then
    BUILD=$(realpath "$BENCH_BUILD")
else
    echo "Building into build-bench/ ..." >&2
    build_preset bench
    BUILD=$(preset_dir bench)
fi
APP=$BUILD/lecternlamp
BIN=$BUILD/bench
OUT=$ROOT/bench/out
mkdir -p "$OUT"
source bench/lib.sh
source bench/measure.sh
start_xvfb
start_pulse
load_before=$(cut -d' ' -f1 /proc/loadavg)
export LANG=C.UTF-8 LC_ALL=C.UTF-8

echo "1, 2. Start-up and memory ($RUNS runs each) ..." >&2
launch() {
    echo "$1 $("$BIN/bench_launch" --probe "$BIN/bench_paint_probe.so" --settle-ms 1000 -- "${@:2}" 2>>"$E2E_TMP/launch.log")" \
        >>"$OUT/startup.txt"
}
: >"$OUT/startup.txt"
for ((i = 1; i <= RUNS; i++)); do
    launch bare "$BIN/bench_bare_window"
    launch label "$BIN/bench_bare_window" --ticking
    launch app "$APP"
done
grep -q 'app startup_ms' "$OUT/startup.txt" || fail "start-up not measured: $(cat "$E2E_TMP/launch.log")"
echo "2. A simulated three-hour meeting, and its floor ..." >&2
measure_meeting

pick() { { grep "^$1 " "$OUT/startup.txt" || true; } | field "$2"; }
mb() { awk -v k="$1" 'BEGIN { if (k == "") print "-"; else printf "%.1f", k / 1024 }'; }
startup_app=$(pick app startup_ms | median)
startup_bare=$(pick bare startup_ms | median)
startup_label=$(pick label startup_ms | median)
hwm_app=$(pick app hwm_kb | median)
hwm_bare=$(pick bare hwm_kb | median)
meet_end=$({ grep '^meeting t=3.0h ' "$OUT/meeting.txt" || true; } | field rss_kb)
floor_rss=$(field rss_kb <"$OUT/meeting-floor.txt")
echo
echo "Load average $load_before before, $(cut -d' ' -f1 /proc/loadavg) after"
echo "| Figure | Lecternlamp | Floor | Ratio |"
echo "|---|---|---|---|"
echo "| Start-up: exec to first paint (median of $RUNS) | $(fmt "$startup_app" 1) ms | $(fmt "$startup_bare" 1) ms | $(ratio "$startup_app" "$startup_bare") × |"
echo "| The same, floor with one clock label | | $(fmt "$startup_label" 1) ms | $(ratio "$startup_app" "$startup_label") × (label: $(ratio "$startup_label" "$startup_bare") × the bare window) |"
echo "| Peak resident memory 1 s after it | $(mb "$hwm_app") MB | $(mb "$hwm_bare") MB | $(ratio "$hwm_app" "$hwm_bare") × |"
echo "| Resident memory after a 3-hour meeting | $(mb "$meet_end") MB | $(mb "$floor_rss") MB (printed once, one sound) | $(ratio "$meet_end" "$floor_rss") × |"
