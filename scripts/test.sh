#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, in-process window tests and the
# end-to-end checks of the real program under Xvfb, PulseAudio and CUPS.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cd "${LECTERNLAMP_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)" "$@"
