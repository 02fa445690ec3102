#!/usr/bin/env bash
# Builds the program and its tests for 64-bit Windows into build-windows/ (the windows preset):
# the Qt for Windows first where its cache lacks it (build-qt.sh), and the libraries the lectern
# page links besides Qt where their cache lacks them (build-libs.sh), and the cue and picture
# generators for this machine in build-windows-tools/ (the windows-tools preset), whose output the
# Windows program takes as it is.
# Prints the program's path last.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages build windows
LECTERNLAMP_WINDOWS_QT=$(bash scripts/windows/build-qt.sh)
LECTERNLAMP_WINDOWS_LIBS=$(bash scripts/windows/build-libs.sh)
export LECTERNLAMP_WINDOWS_QT LECTERNLAMP_WINDOWS_LIBS
build_preset windows-tools
build_preset windows
echo "$ROOT/build-windows/lecternlamp.exe"
