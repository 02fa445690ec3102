#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for a bounded time: first every input kept in fuzz/regressions/
# once, then fresh inputs grown from the seed corpus in fuzz/corpus/. Prints a table of the
# executions per target and fails if any target found a fault; a failing input is kept under
# build-fuzz/artifacts/.
# Usage: fuzz/run.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$ROOT/build-fuzz
SECONDS_EACH=${1:-60}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(fuzz_ansi_codec fuzz_line_layout fuzz_relayout fuzz_main_window_resize
                                     fuzz_spin_edit fuzz_report_append)

# Qt and clang from Debian's packages, installed as for the tests (which also builds build/).
bash scripts/setup.sh --tests
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
fi
if ! cmake --build "$BUILD" -- -j"$(nproc)" >"$BUILD/build.log" 2>&1; then
    cat "$BUILD/build.log"
    exit 1
fi
grep -E 'warning:' "$BUILD/build.log" || true

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export XDG_RUNTIME_DIR="$BUILD/runtime" XDG_CONFIG_HOME="$BUILD/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"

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
