#!/usr/bin/env bash
# The whole test suite (unit, window and end-to-end) built and run with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-asan/ (the asan preset); then the simulated three-hour
# meeting of the benchmarks under the same sanitizers. Passes only when every test passes at its
# first run and no sanitizer reported anything, from the tests or from the programs they started.
# Usage: scripts/test-sanitize.sh [ctest arguments]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The meeting takes seconds unsanitized and a few times that sanitized: one that has not ended
# in ten minutes hangs.
MEETING_LIMIT_S=600

install_packages build session tests
build_preset asan
BUILD=$(preset_dir asan)

# Every sanitized process writes what it finds into a file of its own here; the run is clean only
# if none is left at the end.
LOGS=$BUILD/sanitizer-logs
rm -rf "$LOGS"
mkdir -p "$LOGS"
export_sanitizer_options "$LOGS"

status=0
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j"$(nproc)" "$@" || status=$?

echo "The simulated three-hour meeting, sanitized ..."
# A display and a sound server of its own, from the end-to-end session.
meeting_status=0
bash -c 'E2E_NAME=meeting
         source "$1/tests/e2e/lib/session.sh"
         start_xvfb
         start_pulse
         timeout --kill-after=10 "$2" "$3" "$E2E_TMP/meeting"' \
    meeting "$ROOT" "$MEETING_LIMIT_S" "$BUILD/bench/bench_meeting" || meeting_status=$?
if [ "$meeting_status" -eq 124 ] || [ "$meeting_status" -eq 137 ]; then
    echo "The meeting did not end within $MEETING_LIMIT_S s." >&2
fi
[ "$meeting_status" -eq 0 ] || status=1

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
