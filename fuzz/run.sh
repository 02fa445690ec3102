#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a bounded time: first every input
# kept in fuzz/regressions/ once, then fresh inputs grown from the seed corpus in fuzz/corpus/, as
# many targets side by side as there are processors.
# Prints a table of the executions per target and fails if any target found a fault; a failing
# input is kept under build-fuzz/artifacts/.
# Usage: fuzz/run.sh [seconds per target, default 60] [target ...]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
SECONDS_EACH=${1:-60}
shift || true

install_packages build fuzz
build_preset fuzz
BUILD=$(preset_dir fuzz)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || mapfile -t TARGETS <"$BUILD/fuzz-targets.txt"

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$BUILD/runtime" XDG_CONFIG_HOME="$BUILD/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export_sanitizer_options

# Fuzzes target $1: its regression inputs once, then fresh inputs for SECONDS_EACH seconds. Writes
# its row of the summary table to $BUILD/$1.row and what went wrong, if anything, to the terminal;
# fails when it found a fault.
fuzz_target() {
    local target=$1 binary corpus artifacts log result=passed failed=0 execs seconds units
    binary="$BUILD/$target"
    corpus="$BUILD/corpus/$target"
    artifacts="$BUILD/artifacts/$target"
    log="$BUILD/$target.log"
    mkdir -p "$corpus" "$artifacts"

    # Inputs that once found a fault, each run once.
    local regressions=()
    if [ -d "fuzz/regressions/$target" ]; then
        mapfile -t regressions < <(find "fuzz/regressions/$target" -type f | sort)
    fi
    if [ ${#regressions[@]} -gt 0 ] && ! "$binary" "${regressions[@]}" >"$log.regressions" 2>&1; then
        tail -n 40 "$log.regressions"
        result="FAILED on a regression input"
        failed=1
    fi

    # Fresh inputs for a bounded time; what they add to the corpus stays in build-fuzz/.
    echo "Fuzzing $target for $SECONDS_EACH s ..." >&2
    if ! "$binary" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -B2 -A40 -E 'ERROR:|runtime error|expectation failed|deadly signal|timeout' "$log" | head -n 80 || tail -n 60 "$log"
        result="FAILED (input in build-fuzz/artifacts/$target/)"
        failed=1
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    seconds=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
    units=$(find "$corpus" -type f | wc -l)
    echo "| $target | ${#regressions[@]} | ${execs:-?} | ${seconds:-?} | $units | $result |" >"$BUILD/$target.row"
    return "$failed"
}

for target in "${TARGETS[@]}"; do
    [ -x "$BUILD/$target" ] || { echo "no such fuzz target: $target" >&2; exit 2; }
    rm -f "$BUILD/$target.row"
done
# Each fuzzer works on one processor: as many run side by side as there are processors.
status=0
running=0
for target in "${TARGETS[@]}"; do
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    fuzz_target "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done

summary="| target | regression inputs | executions | per second | corpus | result |
|---|---:|---:|---:|---:|---|"
for target in "${TARGETS[@]}"; do
    row=$(cat "$BUILD/$target.row" 2>/dev/null) || { row="| $target | | | | | FAILED (no result) |"; status=1; }
    summary+="
$row"
done

echo "$summary" | tee "$BUILD/summary.md"
exit "$status"
