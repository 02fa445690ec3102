#!/usr/bin/env bash
# Start-up and memory in each language: this tree's program under English (the C locale and
# en_US), Japanese and Arabic, beside an earlier build of it (such as the commit before the
# translations, built with the bench preset in a worktree of its own) under English and the bare
# window, measured as bench/run.sh's figures 1 and 2 are, all alternating in each round so that the
# machine's load falls on all of them alike.
#   bash bench/language_startup.sh EARLIER_PROGRAM [RUNS]    (RUNS defaults to 11)
# Prints the medians; the raw results go to bench/out/startup-languages.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
EARLIER=$(realpath "${1:?usage: bench/language_startup.sh EARLIER_PROGRAM [RUNS]}")
RUNS=${2:-11}
[ -x "$EARLIER" ] || die "$EARLIER is no program"

install_packages build session bench
echo "Building into build-bench/ ..." >&2
build_preset bench
BUILD=$(preset_dir bench)
APP=$BUILD/lecternlamp
BIN=$BUILD/bench
OUT=$ROOT/bench/out
RESULTS=$OUT/startup-languages.txt
mkdir -p "$OUT"
source bench/lib.sh
start_xvfb
start_pulse
load_before=$(cut -d' ' -f1 /proc/loadavg)

# One line "NAME startup_ms=... rss_kb=... hwm_kb=..." for program $3 started under the language
# $2 (what LANG and LANGUAGE say), appended to the results.
launch() {
    echo "$1 $(env LANG="$2" LC_ALL= LANGUAGE="${2%%.*}" "$BIN/bench_launch" --probe "$BIN/bench_paint_probe.so" \
        --settle-ms 1000 -- "$3" 2>>"$E2E_TMP/launch.log")" >>"$RESULTS"
}

: >"$RESULTS"
for ((i = 1; i <= RUNS; i++)); do
    echo "  round $i of $RUNS" >&2
    launch bare C.UTF-8 "$BIN/bench_bare_window"
    launch earlier C.UTF-8 "$EARLIER"
    launch english C.UTF-8 "$APP"
    launch en_US en_US.UTF-8 "$APP"
    launch japanese ja_JP.UTF-8 "$APP"
    launch arabic ar_EG.UTF-8 "$APP"
done

pick() { { grep "^$1 " "$RESULTS" || true; } | field "$2"; }
echo
echo "Load average $load_before before, $(cut -d' ' -f1 /proc/loadavg) after; medians of $RUNS runs each, alternating"
echo
echo "| Program, language | Start-up (exec to first paint) | Peak resident memory 1 s after it |"
echo "|---|---|---|"
for name in bare earlier english en_US japanese arabic; do
    echo "| $name | $(fmt "$(pick "$name" startup_ms | median)" 1) ms | $(awk -v k="$(pick "$name" hwm_kb | median)" 'BEGIN { printf "%.1f", k / 1024 }') MB |"
done
