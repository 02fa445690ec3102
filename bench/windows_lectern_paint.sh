#!/usr/bin/env bash
# Figure 8 of bench/run.sh, the lectern page's tick to the browser's frame, for the Windows program
# under Wine: a three-minute speech on the manual range 1 to 3 minutes, the view page open in
# headless Chromium on Linux on loopback (bench/lectern_paint.py, as for Linux), its address read
# from the page window's QR code with the host made 127.0.0.1. The program's trace is in Windows'
# QueryPerformanceCounter, which Wine reads from CLOCK_MONOTONIC_RAW: it is moved onto
# CLOCK_MONOTONIC, the clock the browser's notes are joined on, by their offset measured here
# before and after the speech. Writes the raw results into bench/out/ (windows-lectern-*.txt) and
# prints the figures.
#   bench/windows_lectern_paint.sh build-windows/lecternlamp.exe
set -euo pipefail
EXE=$(realpath "${1:?usage: $0 path/to/lecternlamp.exe}")
cd "$(dirname "$0")/.."
# Qt for Windows and the libraries are found through the home folder, which the session replaces.
LECTERNLAMP_WINDOWS_QT=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source scripts/windows/common.sh && windows_qt_prefix')}
LECTERNLAMP_WINDOWS_LIBS=${LECTERNLAMP_WINDOWS_LIBS:-$(bash -c 'source scripts/windows/common.sh && windows_libs_prefix')}
export LECTERNLAMP_WINDOWS_QT LECTERNLAMP_WINDOWS_LIBS
OUT=$PWD/bench/out
mkdir -p "$OUT"
source bench/lib.sh
source bench/measure.sh
source bench/lectern.sh
WINE_RUN=$PWD/tests/windows/run_under_wine.sh
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
TRACE=$OUT/windows-lectern-trace-raw.txt
trap 'WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT

# CLOCK_MONOTONIC less CLOCK_MONOTONIC_RAW in ms, by the tightest of 200 brackets.
raw_offset() {
    /usr/bin/python3 -c '
import time
best = None
for _ in range(200):
    a = time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW)
    m = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    b = time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW)
    if best is None or b - a < best[1]:
        best = (m - (a + b) / 2, b - a)
print("%.3f" % (best[0] / 1e6))'
}

# Keys reach a Wine window from the X server's keyboard, with the window focused (Wine takes no
# sent events).
key_to_app() {
    xdotool windowfocus --sync "$APP_WID" 2>/dev/null || true
    xdotool key "$@"
}

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
"$WINE_RUN" hostname >/dev/null || fail "Wine could not make its prefix"
# The trace as on Linux (launch_app), through Wine's standard error, whose lines end in CR LF:
# each line carries the program's own time, so when it arrives does not matter.
stderr=$(mktemp -u "$E2E_TMP/app-stderr.XXXXXX")
mkfifo "$stderr"
: >"$TRACE"
sed -u -n -e 's/\r$//' -e "/^lecternlamp\.timing: /{s///;w $TRACE" -e b -e '}' -e p <"$stderr" >"$E2E_TMP/app.log" &
E2E_PIDS+=($!)
QT_LOGGING_RULES=lecternlamp.timing.debug=true QT_MESSAGE_PATTERN='%{if-category}%{category}: %{endif}%{message}' \
    QT_FORCE_STDERR_LOGGING=1 "$WINE_RUN" "$EXE" >/dev/null 2>"$stderr" &
E2E_PIDS+=($!)
# The first window program in a fresh prefix has Wine read every font of the machine.
wait_until "grep -q ' main window painted\$' '$TRACE'" 180 || fail "the main window was not painted: $(tail -n 5 "$E2E_TMP/app.log")"
APP_WID=$(xdotool search --onlyvisible --name '^Lecternlamp$' | head -n1)

# The manual range 1 to 3 minutes, from the spin boxes' 0 to 0 (choose_manual_range, with keys
# from the keyboard).
click_at "$MANUAL_RADIO_XY"
click_at "$MANUAL_MAX_XY"
key_to_app --delay 50 Up Up Up
click_at "$MANUAL_MIN_XY"
key_to_app Up
click_at "$MANUAL_RADIO_XY"

key_to_app F6
wait_until 'LECTERN_WID=$(xdotool search --onlyvisible --name "^Lecternlamp lectern page$" 2>/dev/null | head -n1); [ -n "$LECTERN_WID" ]' 30 ||
    fail "F6 opened no lectern page window: $(tail -n 5 "$E2E_TMP/app.log")"
# Beside the main window, whose Start and Stop are clicked: the page window keeps the keyboard.
xdotool windowmove --sync "$LECTERN_WID" 1440 0 2>/dev/null || true
wait_until "lectern_codes | grep -q '/view\$'" 20 || fail "no view page's address in the lectern page's codes"
view=$(lectern_codes | grep '/view$' | head -n1)
url=$(sed -E 's#^http://(\[[^]]*\]|[^/:]+):#http://127.0.0.1:#' <<<"$view")
echo "  the view page is on $(sed -E 's#^(http://[^/]+)/.*#\1#' <<<"$url") (the code's host: $(sed -E 's#^http://([^/:]+).*#\1#' <<<"$view"))" >&2

offset_before=$(raw_offset)
ready=$E2E_TMP/paint-ready stop=$E2E_TMP/paint-stop
start_program browser /usr/bin/python3 bench/lectern_paint.py record --url "$url" \
    --out "$OUT/windows-lectern-paint-raw.txt" --ready "$ready" --stop "$stop" --timeout 400
browser_pid=$LAST_PID
wait_until "[ -s '$ready' ] || e2e_gone $browser_pid" 60
[ -s "$ready" ] || fail "the browser did not open the view page: $(tail -n 5 "$E2E_TMP/browser.log")"
click_at "$START_XY"
wait_until "grep -q ' start\$' '$TRACE'" 5 || fail "Start did not take with the lectern page open"
wait_for_second "$TRACE" 182 200 || fail "the clock did not reach 03 : 02"
sleep 0.5
touch "$stop"
wait "$browser_pid" || fail "the browser's notes were not written: $(tail -n 5 "$E2E_TMP/browser.log")"
click_at "$STOP_XY"
offset_after=$(raw_offset)
WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine taskkill /im lecternlamp.exe >/dev/null 2>&1 || true

# The trace on CLOCK_MONOTONIC, then joined as for Linux.
offset=$(awk -v a="$offset_before" -v b="$offset_after" 'BEGIN { printf "%.3f", (a + b) / 2 }')
awk -v o="$offset" '{ $1 = sprintf("%.3f", $1 + o); print }' "$TRACE" >"$OUT/windows-lectern-trace.txt"
/usr/bin/python3 bench/lectern_paint.py latencies "$OUT/windows-lectern-paint-raw.txt" "$OUT/windows-lectern-trace.txt" \
    >"$OUT/windows-lectern-paint.txt"

ticks=$(grep -c '^tick ' "$OUT/windows-lectern-paint.txt" || true)
[ "$ticks" -gt 0 ] || fail "no tick reached the browser's frames"
colour_ms() { { grep "^colour signal=$1 " "$OUT/windows-lectern-paint.txt" || true; } | field ms; }
echo "CLOCK_MONOTONIC less CLOCK_MONOTONIC_RAW: $offset_before ms before, $offset_after ms after"
echo "Tick to the frame that shows it, under Wine: median $(grep '^tick ' "$OUT/windows-lectern-paint.txt" | field ms | median) ms," \
    "worst $(grep '^tick ' "$OUT/windows-lectern-paint.txt" | field ms | maximum) ms, $ticks ticks" \
    "($(grep '^tick ' "$OUT/windows-lectern-paint.txt" | grep -c 'text_shown=0' || true) frames without the tick's text)"
echo "Lamp lit to the frame in its colour: green $(colour_ms green) ms, yellow $(colour_ms yellow) ms, red $(colour_ms red) ms"
