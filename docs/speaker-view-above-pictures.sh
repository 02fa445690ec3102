#!/usr/bin/env bash
# Takes the README's picture of the speaker view kept above other windows, from the real program
# under openbox on a private 1280 × 720 screen: an xterm stands in for the meeting program that
# fills the screen and has the keyboard, and the 640 × 360 view, green with its name and shape (N)
# and kept above (T), stays over it. Writes docs/speaker-view-above.png. Not a check; run it by
# hand after a change to how the view looks. It fails, saying why, when the window manager does
# not keep the view above.
# Usage: bash docs/speaker-view-above-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)
source "$DOCS/../tests/e2e/lib/e2e.sh" "${1:-$DOCS/../build/lecternlamp}"

above() { xprop -id "$VIEW_WID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Whether window $1 is stacked above window $2, as the window manager lists them (bottom first).
stacked_above() {
    local id n=0 pa=0 pb=0
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        n=$((n + 1))
        [ $((id)) = $(($1)) ] && pa=$n
        [ $((id)) = $(($2)) ] && pb=$n
    done
    [ $pa -gt 0 ] && [ $pb -gt 0 ] && [ $pa -gt $pb ]
}

command -v xterm >/dev/null || fail "xterm, the meeting program's stand-in, is not installed (apt-get install xterm)"

E2E_SCREEN=1280x720x24 start_xvfb
start_accessibility
start_wm openbox
start_app
xdotool windowmove --sync "$APP_WID" 0 0
xdotool windowactivate --sync "$APP_WID"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
VIEW_WID=$WID
wait_until "xprop -id $VIEW_WID WM_STATE 2>/dev/null | grep -q 'window state: Normal'" 10 || fail "openbox did not take the view in"
xdotool windowmove --sync "$VIEW_WID" 610 318

# Green with the lamp test, its name and shape shown, and kept above.
window_origin
lamp_test 122 158 1k
wait_until '[ "$(a11y speaker)" = "00 : 00 green" ]' 5 || fail "the view did not turn green: $(a11y speaker)"
key_to_view n
key_to_view t
wait_until above 10 || fail "T did not keep the view above: $(xprop -id "$VIEW_WID" _NET_WM_STATE)"

# The meeting program: a terminal over the whole screen, a call's stand-in, with the keyboard.
printf '%s\n' '' '  Club meeting - video call' '' \
    '  Sharing: Lecternlamp speaker view' '' '  Participants' '    Ana Sousa' '    Ben Okafor' \
    '    Chloé Martin' '    Dev Patel' '    Eun-ji Park' >"$E2E_TMP/meeting.txt"
xterm -T "Club meeting" -maximized -fa "DejaVu Sans Mono" -fs 12 -bg '#1f2a38' -fg '#e8edf2' \
    -xrm 'XTerm*cursorColor: #1f2a38' +bc -hold -e cat "$E2E_TMP/meeting.txt" >"$E2E_TMP/xterm.log" 2>&1 &
E2E_PIDS+=($!)
find_window $! '^Club meeting$' 10
MEETING_WID=$WID
xdotool windowactivate --sync "$MEETING_WID"
wait_for_focus "$MEETING_WID" || fail "the stand-in meeting program did not take the keyboard"
wait_until 'stacked_above "$VIEW_WID" "$MEETING_WID" && stacked_above "$MEETING_WID" "$APP_WID"' 5 ||
    fail "the view is not above the activated meeting program over the main window"
# Painted: the view's green at its corner, the terminal's ground beside it.
IFS=' ' read -r VX VY _ _ < <(xwininfo -id "$VIEW_WID" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y, 0, 0 }')
wait_for_pixel $((VX + 5)) $((VY + 5)) 0,255,0 "$E2E_TMP/screen.png" 5 || fail "the view is not shown green over the terminal"
wait_for_pixel 300 300 31,42,56 "$E2E_TMP/screen.png" 5 || fail "the terminal is not shown"
cp "$E2E_TMP/screen.png" "$DOCS/speaker-view-above.png"
echo "written: $DOCS/speaker-view-above.png"
