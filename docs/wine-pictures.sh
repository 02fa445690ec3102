#!/usr/bin/env bash
# Takes the README's picture of the Windows program's main window under Wine, in a fresh Wine
# prefix on a private X server: writes docs/main-window-wine.png. It shows where Wine's Tahoma
# measures wider than Windows' own. Not a check of its own; run it by hand after a change to how
# the main window looks.
# Usage: bash docs/wine-pictures.sh [path/to/lecternlamp.exe]   (default build-windows/lecternlamp.exe)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)
EXE=$(realpath "${1:-$DOCS/../build-windows/lecternlamp.exe}")
# shellcheck disable=SC2034 # set for session.sh, sourced by lib/e2e.sh below
E2E_NAME=wine-pictures
# Qt for Windows and the libraries are found through the home folder, which the session replaces.
for part in qt libs; do
    name=LECTERNLAMP_WINDOWS_${part^^}
    [ -n "${!name:-}" ] || export "$name=$(bash -c 'source "$1/scripts/windows/common.sh" && windows_'"$part"'_prefix' _ "$DOCS/..")"
done
source "$DOCS/../tests/e2e/lib/e2e.sh" "$EXE"
WINE_RUN="$DOCS/../tests/windows/run_under_wine.sh"
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
trap wine_cleanup EXIT

start_xvfb
"$WINE_RUN" hostname >/dev/null || fail "Wine could not make its prefix"
"$WINE_RUN" "$EXE" >"$E2E_TMP/app.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 'APP_WID=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$APP_WID" ]' 180 ||
    fail "no window titled Lecternlamp"
# Painted once the clock panel is navy.
wait_until 'window_origin; screenshot "$E2E_TMP/screen.png"; [ "$(pixel "$E2E_TMP/screen.png" $((WIN_X + 12)) $((WIN_Y + 482)))" = 0,0,128 ]' 30 ||
    fail "the main window was not painted"
/usr/bin/import -window "$APP_WID" "$DOCS/main-window-wine.png"
echo "written: $DOCS/main-window-wine.png"
