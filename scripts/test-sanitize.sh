#!/usr/bin/env bash
# The whole test suite (unit, window and end-to-end) built and run with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-asan/; then the simulated three-hour meeting of the
# benchmarks under the same sanitizers. Passes only when every test passes and no sanitizer
# reported anything, from the tests or from the programs they started.
# Usage: scripts/test-sanitize.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$ROOT/build-asan

# The meeting driver is part of the benchmarks, built on demand.
bench=OFF
[ -f bench/meeting.cpp ] && bench=ON
LECTERNLAMP_BUILD_DIR=build-asan LECTERNLAMP_BUILD_TYPE=RelWithDebInfo \
    LECTERNLAMP_CMAKE_ARGS="-DLECTERNLAMP_SANITIZE=ON -DLECTERNLAMP_BENCH=$bench" bash scripts/setup.sh --tests
if [ "$bench" = ON ]; then
    cmake -S . -B "$BUILD" -DLECTERNLAMP_BENCH=ON >/dev/null # also where build-asan/ was made without it
    cmake --build "$BUILD" --target bench_meeting >"$BUILD/bench-build.log" 2>&1 || { cat "$BUILD/bench-build.log"; exit 1; }
fi

# Every sanitized process writes what it finds into a file of its own here; the run is clean only
# if none is left at the end. Leaks inside the system's libraries are suppressed by name (see the
# file); anything that reaches our code is reported.
LOGS=$BUILD/sanitizer-logs
rm -rf "$LOGS"
mkdir -p "$LOGS"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$LOGS/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$LOGS/ubsan"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
# The sanitized program runs several times slower, and the end-to-end checks drive its windows
# with waits sized for a normal build: a check that fails is run again, up to three times in all.
# Whatever a sanitizer finds in any of the runs stays in the logs and fails the run below.
(cd "$BUILD" && ctest --output-on-failure -j"$(nproc)" --repeat until-pass:3 "$@") || status=$?

if [ "$bench" = ON ]; then
    echo "The simulated three-hour meeting, sanitized ..."
    # A display and a sound server of its own, from the end-to-end helpers.
    bash -c 'source "$1/tests/e2e/lib.sh" "$2"
             start_xvfb
             start_pulse
             "$2" "$E2E_TMP/meeting"' meeting "$ROOT" "$BUILD/bench/bench_meeting" || status=$?
else
    echo "No meeting driver (bench/meeting.cpp) to run."
fi

reports=$(find "$LOGS" -type f | sort)
if [ -n "$reports" ]; then
    echo "Sanitizer reports:"
    for report in $reports; do
        echo "== $report"
        cat "$report"
    done
    status=1
fi
[ "$status" -eq 0 ] && echo "Sanitized run clean: every test passed, no sanitizer report."
exit "$status"
