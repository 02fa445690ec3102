#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a bounded time: first every input
# kept in fuzz/regressions/ once, then fresh inputs grown from the seed corpus in fuzz/corpus/.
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

status=0
summary="| target | regression inputs | executions | per second | corpus | result |
|---|---:|---:|---:|---:|---|"
for target in "${TARGETS[@]}"; do
    binary="$BUILD/$target"
    [ -x "$binary" ] || { echo "no such fuzz target: $target" >&2; exit 2; }
    corpus="$BUILD/corpus/$target"
    artifacts="$BUILD/artifacts/$target"
    log="$BUILD/$target.log"
    mkdir -p "$corpus" "$artifacts"
    result=passed

    # Inputs that once found a fault, each run once.
    regressions=()
    if [ -d "fuzz/regressions/$target" ]; then
        mapfile -t regressions < <(find "fuzz/regressions/$target" -type f | sort)
    fi
    if [ ${#regressions[@]} -gt 0 ] && ! "$binary" "${regressions[@]}" >"$log.regressions" 2>&1; then
        tail -n 40 "$log.regressions"
        result="FAILED on a regression input"
        status=1
    fi

    # Fresh inputs for a bounded time; what they add to the corpus stays in build-fuzz/.
    echo "Fuzzing $target for $SECONDS_EACH s ..." >&2
    if ! "$binary" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -B2 -A40 -E 'ERROR:|runtime error|expectation failed|deadly signal|timeout' "$log" | head -n 80 || tail -n 60 "$log"
        result="FAILED (input in build-fuzz/artifacts/$target/)"
        status=1
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    seconds=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
    units=$(find "$corpus" -type f | wc -l)
    summary+="
| $target | ${#regressions[@]} | ${execs:-?} | ${seconds:-?} | $units | $result |"
done

echo "$summary" | tee "$BUILD/summary.md"
exit "$status"
