#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, in-process window tests and the
# end-to-end checks of the real program under Xvfb, PulseAudio and CUPS, after checking that every
# translation is in step with the sources and complete. Fails when CTest finds no test at all, as
# when nothing was built.
# Usage: scripts/test.sh [ctest arguments]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

bash scripts/setup.sh --tests
bash scripts/check-translations.sh
ctest --test-dir "$(preset_dir default)" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
