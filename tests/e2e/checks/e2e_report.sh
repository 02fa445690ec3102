#!/usr/bin/env bash
# The report window of the real program under Xvfb: "T-Report" opens it centred on the screen; a
# report longer than a page is typed into the memo and printed through the print dialog on a CUPS
# server of the check's own, whose default printer writes PDF: the PDF has two pages, the lines
# counted on the page images add up to the report's, and the second page's text starts at the
# top. Then Save writes the report through Qt's file dialog, ".txt" added, in CR LF lines, and
# the dialog offers the same name at the next Save.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

HEADER="Lecternlamp - https://lecternlamp.example.org/"
TYPED_LINES=150
PDF_DIR=$E2E_PDF_DIR # the folder of the check's own PDF printer

start_cups
start_xvfb
start_app
window_origin

# Names the windows that came since remember_windows and the one with the focus, for a failure.
focus_report() {
    local wid
    for wid in $(new_windows_all); do printf '%s "%s"; ' "$wid" "$(xdotool getwindowname "$wid" 2>/dev/null)"; done
    printf 'focus on %s' "$(xdotool getwindowfocus 2>/dev/null)"
}
new_windows_all() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -vxF -f "$E2E_TMP/known" || true; }

# T-Report lies on the range panel at client (2 + 713 + 96, 2 + 344), 65 x 25.
click_control_at "$WIN_X" "$WIN_Y" main T-Report
wait_for_trace ' report shown$' || fail "T-Report did not show the report window"
wait_until 'REPORT_WID=$(window_of_size 395 334 "^Lecternlamp$"); [ -n "$REPORT_WID" ]' 10 \
    || fail "no report window of 395 x 334"
eval "$(xdotool getwindowgeometry --shell "$REPORT_WID")"
RX=$X RY=$Y
# Centred on the 1280 x 1024 screen: (1280 - 395) / 2, (1024 - 334) / 2.
[ $((RX - 442)) -ge -1 ] && [ $((RX - 442)) -le 1 ] && [ $((RY - 345)) -ge -1 ] && [ $((RY - 345)) -le 1 ] \
    || fail "report window at $RX,$RY, expected centred near 442,345"

# The memo has the focus: type the lines after the header.
for i in $(seq 1 $TYPED_LINES); do printf 'Line %03d of a report longer than a page\n' "$i"; done >"$E2E_TMP/typed"
xdotool key --clearmodifiers ctrl+End
# xdotool types a line feed as the Linefeed key, which is no Enter: press Return after each line.
while IFS= read -r line; do
    xdotool type --delay 1 "$line"
    xdotool key Return
done <"$E2E_TMP/typed"
# Nothing to wait for: the X server hands the program the click on Print after all the keys.

# Print: the print dialog offers the default printer; Enter prints.
mkdir -p "$PDF_DIR"
touch "$E2E_TMP/before-print"
# File times have whole-second steps on some file systems: the PDF must come in a later second.
wait_until '[ "$(date +%s)" -gt "$(stat -c %Y "$E2E_TMP/before-print")" ]' 5 || fail "the clock stands still"
remember_windows
click_control_at "$RX" "$RY" report Print
wait_until 'PRINT_WID=$(new_window ""); [ -n "$PRINT_WID" ]' 10 || fail "Print showed no dialog"
wait_for_focus "$PRINT_WID" || fail "the print dialog did not take the focus"
xdotool key --clearmodifiers Return
wait_for_trace ' report printed$' 20 || fail "the report was not printed: $(tail -n 3 "$E2E_TMP/app.log")"
find_pdf() { find "$PDF_DIR" -maxdepth 1 -name '*.pdf' -newer "$E2E_TMP/before-print" | head -n1; }
wait_until 'PDF=$(find_pdf); [ -n "$PDF" ] && pdfinfo "$PDF" >/dev/null 2>&1' 30 \
    || fail "no PDF from the print job: $(lpstat -W all -o 2>&1; tail -n 5 "$E2E_TMP/cups/log/error_log" 2>/dev/null)"
# cups-pdf may still be finishing the file: wait until the print server has no job left.
wait_until '[ -z "$(lpstat -o 2>/dev/null)" ]' 30 || fail "the print job did not finish: $(lpstat -o 2>&1)"
cp "$PDF" "$E2E_TMP/printed.pdf"
rm -f "$PDF"

pages=$(pdfinfo "$E2E_TMP/printed.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 2 ] || fail "the printed report has $pages pages, expected 2"

# The text lines on each page, counted on its image as bands of rows that hold ink.
pdftoppm -r 150 -gray -png "$E2E_TMP/printed.pdf" "$E2E_TMP/page" 2>/dev/null
lines_on() { # prints the number of bands and the first band's top row, as a share of the height
    /usr/bin/convert "$1" -resize '1x!' -depth 8 txt:- | awk -F'[(,)]' '
        /^[0-9]/ { row = $2 + 0; ink = ($4 + 0) < 250 }
        /^[0-9]/ { if (ink && !before) { bands++; if (!first) first = row } before = ink; height = row + 1 }
        END { printf "%d %d\n", bands, int(100 * first / height) }'
}
read -r lines1 top1 < <(lines_on "$E2E_TMP/page-1.png")
read -r lines2 top2 < <(lines_on "$E2E_TMP/page-2.png")
[ $((lines1 + lines2)) = $((TYPED_LINES + 1)) ] \
    || fail "pages show $lines1 + $lines2 lines, expected $((TYPED_LINES + 1)) in all"
[ "$lines1" -gt "$lines2" ] || fail "the first page holds $lines1 lines, the second $lines2"
[ "$top1" -le 6 ] && [ "$top2" -le 6 ] || fail "text starts at ${top1}% and ${top2}% of the page height"

# Save: Qt's own file dialog proposes "TimerReport"; a name typed without an extension gets ".txt".
# The dialog is found by Qt's title for it: a short-lived window beside it, such as the name
# field's list of completions, is no dialog and never takes the focus.
mkdir -p "$E2E_TMP/saved"
remember_windows
click_control_at "$RX" "$RY" report Save
wait_until 'SAVE_WID=$(new_window "^Save As$"); [ -n "$SAVE_WID" ]' 10 || fail "Save showed no dialog"
wait_for_focus "$SAVE_WID" || fail "the save dialog did not take the focus: $(focus_report)"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 2 "$E2E_TMP/saved/report"
xdotool key --clearmodifiers Return
wait_for_trace ' report saved$' 10 || fail "the report was not saved: $(tail -n 3 "$E2E_TMP/app.log")"
{
    printf '%s\r\n' "$HEADER"
    sed 's/$/\r/' "$E2E_TMP/typed"
} >"$E2E_TMP/expected"
[ -f "$E2E_TMP/saved/report.txt" ] || fail "no report.txt: $(ls "$E2E_TMP/saved")"
cmp "$E2E_TMP/saved/report.txt" "$E2E_TMP/expected" \
    || fail "saved bytes differ: $(cmp -l "$E2E_TMP/saved/report.txt" "$E2E_TMP/expected" | head -n 3)"

# The next Save offers the same file again; Enter takes it, and "Yes" (Alt+Y) to the question
# replaces it.
printf 'x' >"$E2E_TMP/saved/report.txt"
# The program shows the same dialog window again: it must have gone from the screen before the
# windows on it are noted, or its second showing would not count as new.
wait_until '! xdotool search --onlyvisible --name "" 2>/dev/null | grep -qxF "$SAVE_WID"' 10 \
    || fail "the save dialog stayed on the screen after the first Save"
remember_windows
click_control_at "$RX" "$RY" report Save
wait_until 'SAVE_WID=$(new_window "^Save As$"); [ -n "$SAVE_WID" ]' 10 || fail "the second Save showed no dialog"
wait_for_focus "$SAVE_WID" || fail "the second save dialog did not take the focus: $(focus_report)"
remember_windows
xdotool key --clearmodifiers Return
wait_until 'QUESTION_WID=$(new_window ""); [ -n "$QUESTION_WID" ]' 10 || fail "no question before replacing"
wait_for_focus "$QUESTION_WID" || fail "the question did not take the focus"
xdotool key --clearmodifiers alt+y
wait_until '[ "$(grep -c " report saved$" "$LECTERNLAMP_TRACE")" = 2 ]' 10 || fail "the second Save did not replace"
cmp "$E2E_TMP/saved/report.txt" "$E2E_TMP/expected" || fail "the replaced file differs"

# Nothing of the dialogs was written down for a later run: no settings, no recent files.
left=$({ find "$XDG_CONFIG_HOME" "$HOME/.local" -type f 2>/dev/null || true; } | head -n 3)
[ -z "$left" ] || fail "files written for later runs: $left"
echo "PASS: report printed on $pages pages ($lines1 + $lines2 lines), saved $(stat -c %s "$E2E_TMP/saved/report.txt") bytes"
