#!/usr/bin/env bash
# Runs a program built for Windows under Wine, with the Qt for Windows, the libraries the lectern
# page links (libqrencode's DLL) and the MinGW runtime on its DLL path: CTest's emulator for the
# Windows build's tests (the windows preset), and what the Windows checks start the built program
# with.
#   run_under_wine.sh program.exe [arguments]
# The Wine prefix is made once, in $LECTERNLAMP_WINE_PREFIX (default
# ~/.cache/lecternlamp/wine-tests), and shared by the tests; Wine's own debugging output and its
# offers to install Mono and Gecko are off.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$(dirname "$here")")

qt=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_qt_prefix' _ "$root")}
libs=${LECTERNLAMP_WINDOWS_LIBS:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_libs_prefix' _ "$root")}
export WINEPREFIX=${LECTERNLAMP_WINE_PREFIX:-$HOME/.cache/lecternlamp/wine-tests}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

# A Unix folder as Wine's Windows path (drive Z: is the Unix root).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$libs/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH

# One test makes the prefix while the others wait for it.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        DISPLAY="" wine wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.made"
    fi
) 9>"$WINEPREFIX.lock"

# Wine gives Windows programs no QT_* variable of the Unix environment (a Windows Qt must not take
# a Linux Qt's settings), so the program is started from a batch file that sets those variables in
# its environment, with the program and its arguments quoted as Windows reads them.
program=$1
shift
# QtTest's console output does not reach Wine's standard output: a test writes it to a file,
# shown once it has ended.
results=""
if [[ $(basename "$program") == tst_*.exe ]]; then
    results=$(mktemp "${TMPDIR:-/tmp}/lecternlamp-wine-results.XXXXXX")
    set -- "$@" -o "$(windows_path "$results"),txt"
fi
[[ $program == /* ]] && program=$(windows_path "$program")
batch=$(mktemp --suffix=.cmd "${TMPDIR:-/tmp}/lecternlamp-wine.XXXXXX")
trap 'rm -f "$batch" ${results:+"$results"}' EXIT
{
    echo '@echo off'
    while IFS='=' read -r name value; do
        echo "set \"$name=${value//%/%%}\""
    done < <(env | grep -E '^QT_[A-Z_]+=' || true)
    line="\"$program\""
    for argument in "$@"; do
        line+=" \"$argument\""
    done
    echo "$line"
    echo 'exit /b %errorlevel%'
} | sed 's/$/\r/' >"$batch"
status=0
wine cmd /c "$(windows_path "$batch")" || status=$?
[ -z "$results" ] || cat "$results"
exit "$status"
