#!/usr/bin/env bash
# The Windows program under Wine, in a fresh Wine prefix of its own, at two resolutions of the
# prefix's screen, one run each:
#   96 dpi:  the main window and the report window have their design sizes; a bare file name
#            typed into the report's Save dialog, the run's first file dialog, saves the report
#            into the user's Documents folder, as Wine's registry names it.
#   144 dpi: the main window keeps its design size and the report window is 1.5 times its own
#            (Qt's scaling is off; the report scales with the text); a bare name typed into the
#            agenda's Export dialog, this run's first file dialog, lands in Documents as well.
# What Qt writes to the standard error is shown at the end of each run (under Wine it comes out
# when the program ends).
#   e2e_folders_and_dpi_under_wine.sh path/to/lecternlamp.exe
EXE=$(realpath "${1:?usage: $0 path/to/lecternlamp.exe}")
# shellcheck disable=SC2034 # set for session.sh, sourced by lib/e2e.sh below
E2E_NAME=wine-folders
# Qt for Windows is found through the home folder, which the session replaces with its own.
LECTERNLAMP_WINDOWS_QT=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_qt_prefix' _ "$(dirname "$0")/../..")}
export LECTERNLAMP_WINDOWS_QT
source "$(dirname "$0")/../e2e/lib/e2e.sh" "$EXE"
WINE_RUN=$(realpath "$(dirname "$0")/run_under_wine.sh")
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
HEADER="Lecternlamp - https://lecternlamp.example.org/"
wine_in_prefix() { WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine "$@"; }
trap wine_cleanup EXIT

# The windows' client sizes at 96 dpi as they were designed (the main window's 902 x 509, the
# report window's 395 x 334, as tests/e2e/checks/e2e_main_window.sh and e2e_report.sh measure them on
# Linux), and at 144 dpi: the main window the same, the report 1.5 times (halves rounded up, as
# tests/e2e/checks/e2e_hidpi.sh has it).
design_size() {
    case "$1 $2" in
    main\ 96 | main\ 144) echo 902x509 ;;
    report\ 96) echo 395x334 ;;
    report\ 144) echo 593x501 ;;
    esac
}
start_xvfb

# Wine makes the fresh prefix (half a minute) at its first program, before anything is timed.
"$WINE_RUN" hostname >/dev/null || fail "Wine could not make its prefix"
# The user's documents as Windows defines them: the shell's "Personal" folder in the registry,
# its variables expanded by Windows' own command interpreter, as a Unix path.
personal=$(wine_in_prefix reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' /v Personal |
    tr -d '\r' | awk '$1 == "Personal" { $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
[ -n "$personal" ] || fail "Wine's registry names no Personal folder"
documents_windows=$(wine_in_prefix cmd /c echo "$personal" | tr -d '\r')
DOCUMENTS=$(WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all winepath -u "$documents_windows" 2>/dev/null)
[ -d "$DOCUMENTS" ] || fail "the documents folder $documents_windows ($DOCUMENTS) does not exist"
# Wine links the folder to a Unix one (the home folder when it has no Documents of its own).
[[ $documents_windows == 'C:\users\'*'\Documents' ]] || fail "the documents folder is $documents_windows, not C:\users\<user>\Documents"
echo "documents: $documents_windows ($DOCUMENTS, there $(realpath "$DOCUMENTS"))"
# The program works in a folder of its own, where a file saved without the documents folder would
# land.
WORKING=$E2E_TMP/working
mkdir -p "$WORKING"
cd "$WORKING" || fail "could not enter $WORKING"

# Names the windows on the screen, for a failure.
windows_shown() {
    local wid
    for wid in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        printf '%s "%s" %s; ' "$wid" "$(xdotool getwindowname "$wid" 2>/dev/null)" "$(window_size "$wid")"
    done
}
# Types a file name into the focused file dialog titled $1 (an extended regular expression) and
# confirms it.
answer_wine_file_dialog() {
    local dialog title=$1
    wait_until 'dialog=$(new_window "$title"); [ -n "$dialog" ]' 20 || fail "no file dialog '$title': $(windows_shown)"
    wait_for_focus "$dialog" || xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key --clearmodifiers Return
}

# Starts the program at the prefix's present resolution and sets APP_WID once it has painted.
start_program() {
    "$WINE_RUN" "$EXE" >"$E2E_TMP/app-$1.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    # The first window program in a fresh prefix has Wine read every font of the machine first.
    wait_until 'APP_WID=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$APP_WID" ]' 180 \
        || fail "no window titled Lecternlamp at $1 dpi: $(tail -n 5 "$E2E_TMP/app-$1.log")"
    # Painted once the clock panel's navy is on the screen.
    wait_until 'window_origin; screenshot "$E2E_TMP/shot.png"; [ "$(pixel "$E2E_TMP/shot.png" $((WIN_X + 12)) $((WIN_Y + 482)))" = 0,0,128 ]' 30 \
        || fail "the main window was not painted at $1 dpi"
}
# Ends the program as a user closing its windows, waits for Wine to be done, and shows what Qt
# wrote to the standard error.
end_program() {
    wine_in_prefix taskkill /im lecternlamp.exe >/dev/null 2>&1 || true
    wait_until '! xdotool search --name "^Lecternlamp" >/dev/null 2>&1' 20 || fail "the program did not end"
    WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver --wait
    wait_until "e2e_gone $APP_PID" 10 || fail "the program's Wine process did not end"
    echo "what the program wrote at $1 dpi:"
    sed 's/^/    /' "$E2E_TMP/app-$1.log"
    # The manifest declares the DPI awareness that Qt would set: Qt has nothing to say about it.
    ! grep -i 'dpi' "$E2E_TMP/app-$1.log" || fail "Qt spoke of the DPI awareness at $1 dpi"
}
# Opens the report window with T-Report and checks both windows' sizes at $1 dpi; sets REPORT_WID.
check_sizes() {
    local main report expected
    main=$(window_size "$APP_WID")
    [ "$main" = "$(design_size main "$1")" ] || fail "at $1 dpi the main window is $main, designed $(design_size main "$1")"
    remember_windows
    click_control_in "$APP_WID" main T-Report
    wait_until 'REPORT_WID=$(new_window "^Lecternlamp$"); [ -n "$REPORT_WID" ]' 20 || fail "T-Report showed no window at $1 dpi"
    # Qt lays the window out before it maps it: the size it is shown at is the size it has.
    expected=$(design_size report "$1")
    wait_until 'report=$(window_size "$REPORT_WID"); [ "$report" = "$expected" ]' 10 \
        || fail "at $1 dpi the report window is $report, expected $expected"
    echo "$1 dpi: main window $main, report window $report"
}

# Sets the resolution of the prefix's screen to $1 dpi for the programs started next. Wine 8 reads
# the user's LogPixels under HKCU\Control Panel\Desktop (what winecfg sets), and without one the
# machine's under HKLM\...\Hardware Profiles\Current\Software\Fonts (96 in a fresh prefix).
set_dpi() {
    wine_in_prefix reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null ||
        fail "could not set LogPixels to $1"
    WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver --wait
}

# 96 dpi: the sizes, then Save with a bare name.
set_dpi 96
start_program 96
check_sizes 96
wait_for_focus "$REPORT_WID" || xdotool windowfocus --sync "$REPORT_WID" 2>/dev/null || true
remember_windows
click_control_in "$REPORT_WID" report Save
answer_wine_file_dialog '^Save As$' lecternlamp-report
wait_until '[ -s "$DOCUMENTS/lecternlamp-report.txt" ]' 10 \
    || fail "the report saved by a bare name is not in Documents: $(ls "$DOCUMENTS"); working folder: $(ls "$WORKING")"
head -c ${#HEADER} "$DOCUMENTS/lecternlamp-report.txt" | grep -qxF "$HEADER" || fail "the saved report does not start with its header"
echo "save: a bare name in the report's Save dialog saved $DOCUMENTS/lecternlamp-report.txt"
end_program 96

# 144 dpi.
set_dpi 144
start_program 144
check_sizes 144
# The report window is modal: its Close gives the main window the keys again.
# The report window at 144 dpi: its Close where the design scaled by 1.5 puts it.
click_control_in "$REPORT_WID" report-144dpi Close
wait_until '! xdotool search --onlyvisible --name "" 2>/dev/null | grep -qxF "$REPORT_WID"' 10 ||
    fail "Close did not close the report window"
# The agenda (F7 on the main window) and its Export (Alt+E) with a bare name: the run's first
# file dialog.
xdotool windowfocus --sync "$APP_WID" 2>/dev/null || true
wait_for_focus "$APP_WID" || fail "the main window did not take the focus"
remember_windows
xdotool key F7
wait_until 'AGENDA_WID=$(new_window "^Lecternlamp agenda$"); [ -n "$AGENDA_WID" ]' 20 || fail "F7 showed no agenda window"
wait_for_focus "$AGENDA_WID" || xdotool windowfocus --sync "$AGENDA_WID" 2>/dev/null || true
wait_for_focus "$AGENDA_WID" || fail "the agenda window did not take the focus"
remember_windows
xdotool key --clearmodifiers alt+e
answer_wine_file_dialog '^Export the meeting$' lecternlamp-meeting
wait_until '[ -s "$DOCUMENTS/lecternlamp-meeting.csv" ]' 10 \
    || fail "the meeting exported by a bare name is not in Documents: $(ls "$DOCUMENTS"); working folder: $(ls "$WORKING")"
head -c 3 "$DOCUMENTS/lecternlamp-meeting.csv" | cmp -s - <(printf '\xef\xbb\xbf') || fail "the export is no UTF-8 CSV"
echo "export: a bare name in the agenda's Export dialog saved $DOCUMENTS/lecternlamp-meeting.csv"
end_program 144
echo "PASS: design sizes at 96 and 144 dpi; report and export by a bare name in Documents"
