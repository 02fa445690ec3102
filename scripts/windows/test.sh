#!/usr/bin/env bash
# The Windows program's checks, on this machine under Wine: builds Qt for Windows and the lectern
# page's libraries where their caches lack them, the program and its tests (build.sh); runs the
# unit and window tests under Wine; drives the program under Wine with the Linux checks' X, sound
# and print servers (tests/windows/e2e_under_wine.sh), and its lectern page with Chromium on Linux
# as the phone (tests/windows/e2e_lectern_under_wine.sh); makes the setup program and the zip
# (package.sh) and installs, starts and uninstalls the setup program in a fresh Wine prefix
# (tests/windows/installer_check.sh).
# Usage: scripts/windows/test.sh [ctest arguments]
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages build session tests windows
bash scripts/windows/build.sh >/dev/null
LECTERNLAMP_WINDOWS_QT=$(windows_qt_prefix)
LECTERNLAMP_WINDOWS_LIBS=$(windows_libs_prefix)
export LECTERNLAMP_WINDOWS_QT LECTERNLAMP_WINDOWS_LIBS
echo "The unit and window tests under Wine ..."
ctest --test-dir "$(preset_dir windows)" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
echo "The program under Wine ..."
bash tests/windows/e2e_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
bash tests/windows/e2e_folders_and_dpi_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
echo "The lectern page under Wine ..."
bash tests/windows/e2e_lectern_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
echo "The setup program ..."
setup=$(bash scripts/windows/package.sh | grep -- '-setup\.exe$')
bash tests/windows/installer_check.sh "$setup"
