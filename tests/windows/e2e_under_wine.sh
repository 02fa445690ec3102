#!/usr/bin/env bash
# The Windows program under Wine, in a fresh Wine prefix of its own, with the X server, sound
# server and print server of the Linux checks (tests/e2e/lib/e2e.sh): the main window's pixels at the
# lamp centres, the panels and the clock digits, as on Linux; F1 starts the clock and F1 stops it;
# a lamp test's cue is heard in the sound server's null sink through Wine's audio driver; the
# report is printed through Windows' print dialog to the PDF printer and read back; the report is
# saved through the program's file dialog in the Windows code page (1252 here) and its bytes
# checked; and nothing is left in the registry of what Qt's dialogs remember.
#   e2e_under_wine.sh path/to/lecternlamp.exe
EXE=$(realpath "${1:?usage: $0 path/to/lecternlamp.exe}")
# shellcheck disable=SC2034 # set for session.sh, sourced by lib/e2e.sh below
E2E_NAME=wine
# Qt for Windows is found through the home folder, which the session replaces with its own.
LECTERNLAMP_WINDOWS_QT=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_qt_prefix' _ "$(dirname "$0")/../..")}
export LECTERNLAMP_WINDOWS_QT
source "$(dirname "$0")/../e2e/lib/e2e.sh" "$EXE"
WINE_RUN=$(realpath "$(dirname "$0")/run_under_wine.sh")
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
HEADER="Lecternlamp - https://lecternlamp.example.org/"
trap wine_cleanup EXIT

start_cups
start_xvfb
start_pulse

# The report's line holds letters beyond ASCII, each put on a spare key of its own before Wine
# starts: xdotool would otherwise lend each a spare key for the moment it types it, and Wine, which
# reads the keyboard's map as it starts, types what that key meant then (the first such letter
# again, or under load nothing).
LINE="Zoë Müller 05:07"
read -r -a spare_keys < <(xmodmap -pke | awk '$1 == "keycode" && $2 >= 9 && NF == 3 { print $2 }' | head -n 2 | paste -sd' ')
[ ${#spare_keys[@]} = 2 ] || fail "the X server's keyboard has no two spare keys for ë and ü"
xmodmap -e "keycode ${spare_keys[0]} = ediaeresis Ediaeresis" -e "keycode ${spare_keys[1]} = udiaeresis Udiaeresis" ||
    fail "xmodmap could not put ë and ü on keys"

# The program through Wine. What it writes to its standard error reaches the pipe only in blocks
# under Wine, so the checks go by what the screen, the sound server and the print server show.
# Wine makes the fresh prefix (half a minute) at its first program, before the program is timed.
"$WINE_RUN" hostname >/dev/null || fail "Wine could not make its prefix"
"$WINE_RUN" "$EXE" >"$E2E_TMP/app.log" 2>&1 &
E2E_PIDS+=($!)
APP_PID=$!
# The first window program in a fresh prefix has Wine read every font of the machine first (the
# CJK ones are large): on a busy machine that takes a minute or more.
wait_until 'APP_WID=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$APP_WID" ]' 180 \
    || fail "no window titled Lecternlamp: $(tail -n 5 "$E2E_TMP/app.log")"
# Painted once the clock panel is navy.
wait_until 'window_origin; screenshot "$E2E_TMP/design.png"; [ "$(pixel "$E2E_TMP/design.png" $((WIN_X + 12)) $((WIN_Y + 482)))" = 0,0,128 ]' 30 \
    || fail "the main window was not painted"
window_origin
eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
echo "main window: ${WIDTH}x${HEIGHT} at $WIN_X,$WIN_Y"

# The client area's top-left corner on the screen: Wine's window is the client area.
CX=$WIN_X CY=$WIN_Y

read -r x y < <(at 7 7);     expect_pixel "$E2E_TMP/design.png" "$x" "$y" 0,0,0 "black lamp panel"
read -r x y < <(at 122 158); expect_pixel "$E2E_TMP/design.png" "$x" "$y" 0,128,0 "idle green lamp"
read -r x y < <(at 350 158); expect_pixel "$E2E_TMP/design.png" "$x" "$y" 128,128,0 "idle yellow lamp"
read -r x y < <(at 578 158); expect_pixel "$E2E_TMP/design.png" "$x" "$y" 128,0,0 "idle red lamp"
read -r x y < <(at 12 482);  expect_pixel "$E2E_TMP/design.png" "$x" "$y" 0,0,128 "navy clock panel"
yellow=$(count_colour "$E2E_TMP/design.png" yellow 695x170+$((CX + 3))+$((CY + 323)))
[ "$yellow" -gt 3000 ] || fail "the clock's yellow digits: only $yellow yellow pixels"
# (The range panel takes Windows' own face colour.)
echo "pixels: lamps, panels and clock digits as on Linux ($yellow yellow pixels of digits)"

# F1 starts the clock, which counts the seconds; F1 again stops it, and F2 sets it back.
# shellcheck disable=SC2034 # read in wait_until's condition
at_rest=$(clock_digest "$CX" "$CY")
xdotool windowfocus --sync "$APP_WID" 2>/dev/null || true
xdotool key F1
wait_until '[ "$(clock_digest "$CX" "$CY")" != "$at_rest" ]' 5 || fail "F1 did not start the clock"
# shellcheck disable=SC2034 # read in wait_until's condition
first=$(clock_digest "$CX" "$CY")
wait_until '[ "$(clock_digest "$CX" "$CY")" != "$first" ]' 5 || fail "the clock did not count on"
xdotool key F1
xdotool key F2
wait_until '[ "$(clock_digest "$CX" "$CY")" = "$at_rest" ]' 5 || fail "F1 and F2 did not stop the clock and set it back to 00 : 00"
echo "keys: F1 started the clock, which counted; F1 stopped it and F2 set it back"

# A lamp test: right-clicking the red lamp sounds the horn. Wine's audio driver may drop the
# start of a new stream, and at times a whole short one, so the lamp is tried again until the
# horn is heard, five times at most.
record_sink "$E2E_TMP/sink.raw"
heard=""
for try in 1 2 3 4 5; do
    xdotool mousemove --sync $((CX + 578)) $((CY + 158)) click 3
    if wait_until 'sounds_in "$E2E_TMP/sink.raw" | grep -q " horn "' 6; then
        heard=$try
        break
    fi
done
[ -n "$heard" ] || fail "the red lamp's horn was not heard in five lamp tests: $(sounds_in "$E2E_TMP/sink.raw" | head -n 5)"
echo "sound: the red lamp's horn heard through Wine's audio driver (lamp test $heard)"

remember_windows
click_control_at "$CX" "$CY" main T-Report
wait_until 'REPORT_WID=$(new_window "^Lecternlamp$"); [ -n "$REPORT_WID" ]' 10 || fail "no report window"
eval "$(xdotool getwindowgeometry --shell "$REPORT_WID")"
RX=$X RY=$Y
wait_for_focus "$REPORT_WID" || xdotool windowfocus --sync "$REPORT_WID" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 20 "$LINE"

# Print: Windows' print dialog offers the default printer, the PDF printer; Enter prints.
mkdir -p "$E2E_PDF_DIR"
remember_windows
click_control_at "$RX" "$RY" report Print
wait_until 'PRINT_WID=$(new_window ""); [ -n "$PRINT_WID" ]' 20 || fail "Print showed no dialog"
wait_for_focus "$PRINT_WID" || xdotool windowfocus --sync "$PRINT_WID" 2>/dev/null || true
xdotool key --clearmodifiers Return
wait_for_pdf 60 || fail "no PDF from the print job: $(lpstat -W all -o 2>&1; tail -n 5 "$E2E_TMP/cups/log/error_log" 2>/dev/null)"
pdftoppm -r 100 -gray -png "$PDF" "$E2E_TMP/printed" 2>/dev/null
[ "$(pdfinfo "$PDF" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "the printed report is not one page"
ink=$(/usr/bin/convert "$E2E_TMP"/printed-1.png -threshold 50% -format '%[fx:int((1-mean)*w*h)]' info:)
[ "$ink" -gt 500 ] || fail "the printed page is blank ($ink dark pixels)"
echo "print: the report came out of the PDF printer through Windows' print dialog ($ink dark pixels)"

# Save: the program's own file dialog; the file name is typed as a Windows path.
mkdir -p "$E2E_TMP/saved"
remember_windows
click_control_at "$RX" "$RY" report Save
wait_until 'SAVE_WID=$(new_window ""); [ -n "$SAVE_WID" ]' 10 || fail "Save showed no dialog"
wait_for_focus "$SAVE_WID" || xdotool windowfocus --sync "$SAVE_WID" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "Z:${E2E_TMP//\//\\}\\saved\\report"
xdotool key --clearmodifiers Return
wait_until '[ -s "$E2E_TMP/saved/report.txt" ]' 10 || fail "no report.txt: $(ls "$E2E_TMP/saved")"
# The expected bytes in code page 1252, made by iconv here, not by the program.
printf '%s\r\n%s' "$HEADER" "$LINE" | iconv -f UTF-8 -t CP1252 >"$E2E_TMP/expected"
cmp "$E2E_TMP/saved/report.txt" "$E2E_TMP/expected" \
    || fail "saved bytes differ: $(od -c "$E2E_TMP/saved/report.txt" | head -n 4)"
echo "save: the report written in code page 1252, byte for byte"

# At the end, the registry holds nothing of the run: Qt's file dialog kept its folder there while
# the program ran.
# Windows' own request to close the program's windows, as a user's closing them.
WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine taskkill /im lecternlamp.exe >/dev/null 2>&1 || true
wait_until '! xdotool search --name "^Lecternlamp$" >/dev/null 2>&1' 20 || fail "the program did not end"
WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver --wait
# The program's exit status, through the batch file that started it: a program that did not end
# through its own way out (a crash, a kill) never ran what puts the registry back.
app_status=0
wait "$APP_PID" || app_status=$?
if WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine reg query 'HKCU\Software\QtProject' >/dev/null 2>&1; then
    # What the key holds says which part of Qt wrote it, and when.
    WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine reg export 'HKCU\Software\QtProject' \
        "$(printf 'Z:%s' "${E2E_TMP//\//\\}")\\qtproject.reg" /y >/dev/null 2>&1 || true
    held=$(iconv -f UTF-16 -t UTF-8 "$E2E_TMP/qtproject.reg" 2>/dev/null | tr -d '\r' | grep -v '^$' || true)
    fail "the registry keeps HKCU\\Software\\QtProject after the run (the program's exit status $app_status); it holds:
$held
the program's last output: $(tail -n 5 "$E2E_TMP/app.log")"
fi
[ "$app_status" = 0 ] || fail "the program ended with exit status $app_status: $(tail -n 5 "$E2E_TMP/app.log")"
echo "registry: nothing of the run left under HKCU\\Software\\QtProject"
