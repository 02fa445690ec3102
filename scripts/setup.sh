#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds into build/ (the default preset). Quiet and quick when everything is
# already there.
# Usage: scripts/setup.sh [--tests]   (--tests adds what the end-to-end checks need)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [ "${1:-}" = "--tests" ]; then
    install_packages build session tests
else
    install_packages build
fi
build_preset default
