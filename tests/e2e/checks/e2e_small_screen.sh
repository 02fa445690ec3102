#!/usr/bin/env bash
# The real program under Xvfb on a screen of 1280 x 720, the smallest laptops and projectors a
# club times on, in Japanese and in simplified and traditional Chinese, whose letters are the
# widest: the main window, the agenda (F7) and the name prompt (Record Times, then Start and Stop
# with F1) open inside the screen, and each control the accessibility bus shows of them, the
# agenda's Export, +5 s and Next speaker among them (found by their names in the catalogue), lies
# whole inside its window and the screen. Every expectation of a run is checked and reported
# before the check fails.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../lib/e2e.sh" "$@"

TRANSLATIONS="$E2E_ROOT/translations"
SCREEN_W=1280
SCREEN_H=720
# shellcheck disable=SC2034 # read by start_xvfb
E2E_SCREEN=${SCREEN_W}x${SCREEN_H}x24
FAILED=0

# Prints the words of English text $3 in context $2 as the catalogue of language $1 has them, its
# access key left out as a screen reader reads it ("エクスポート(&E)…" is read "エクスポート(E)…"
# or "エクスポート…": the check takes the text up to the key's parenthesis).
words_of() {
    /usr/bin/python3 - "$TRANSLATIONS/lecternlamp_$1.ts" "$2" "$3" <<'EOF' || fail "no $1 translation of '$3' ($2)"
import re
import sys
import xml.etree.ElementTree as ET

catalogue, context, source = sys.argv[1:]
for found in ET.parse(catalogue).getroot().iter("context"):
    if found.findtext("name") != context:
        continue
    for message in found.iter("message"):
        words = message.findtext("translation")
        if message.findtext("source") == source and words:
            print(re.split(r"\s*\(&", words)[0].replace("&", "").strip())
            sys.exit(0)
sys.exit(1)
EOF
}

# Fails unless window $1 (called $2 in the messages) lies inside the screen and every control the
# accessibility bus shows of it lies inside the window; each of the names after $2 must be among
# them. The places are read, never computed from the layout.
check_window() {
    local wid=$1 what=$2 x y w h read="$E2E_TMP/$LANG_CODE-${2// /-}.a11y"
    shift 2
    read -r x y w h < <(window_place "$wid")
    echo "$LANG_CODE: $what ${w}x${h} at $x,$y"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt $SCREEN_W ] || [ $((y + h)) -gt $SCREEN_H ]; then
        fail "$LANG_CODE: the $what, ${w}x${h} at $x,$y, is not inside the ${SCREEN_W}x${SCREEN_H} screen"
    fi
    wait_until "a11y window $x $y $w $h >'$read' 2>/dev/null && [ -s '$read' ]" 10 \
        || fail "$LANG_CODE: AT-SPI shows no controls of the $what"
    local role name place cx cy cw ch bad=0
    while IFS=$'\t' read -r role name place; do
        read -r cx cy cw ch <<<"$place"
        if [ "$cx" -lt 0 ] || [ "$cy" -lt 0 ] || [ $((cx + cw)) -gt "$w" ] || [ $((cy + ch)) -gt "$h" ]; then
            echo "$E2E_FAIL: $LANG_CODE: the $what's $role '$name' at $cx,$cy ${cw}x$ch is cut off by the window (${w}x$h)" >&2
            bad=1
        fi
    done <"$read"
    local wanted
    for wanted in "$@"; do
        grep -qF $'\t'"$wanted" "$read" || {
            echo "$E2E_FAIL: $LANG_CODE: the $what shows no control named '$wanted'" >&2
            bad=1
        }
    done
    [ "$bad" = 0 ] || fail "$LANG_CODE: the $what has controls off the screen (above)"
}

check_language() {
    LANG_CODE=$1
    export LANGUAGE=$LANG_CODE
    start_app "$E2E_TMP/trace-$LANG_CODE"
    expect check_window "$APP_WID" "main window" \
        "$(words_of "$LANG_CODE" MainWindow Start)" "$(words_of "$LANG_CODE" MainWindow Stop)"

    local agenda_title
    agenda_title=$(words_of "$LANG_CODE" AgendaWindow "Lecternlamp agenda")
    xdotool windowfocus --sync "$APP_WID"
    xdotool key F7
    find_window "$APP_PID" "^$agenda_title\$" 10
    local agenda=$WID
    expect check_window "$agenda" "agenda" \
        "$(words_of "$LANG_CODE" AgendaWindow "&Export…")" \
        "$(words_of "$LANG_CODE" AgendaWindow "+5 s")" \
        "$(words_of "$LANG_CODE" AgendaWindow "&Next speaker")" \
        "$(words_of "$LANG_CODE" AgendaWindow "&Open…")"

    # The prompt for the speaker's name opens at Stop while Record Times is checked.
    a11y press "$(words_of "$LANG_CODE" MainWindow "Record Times")" >/dev/null \
        || fail "$LANG_CODE: Record Times cannot be pressed"
    xdotool windowfocus --sync "$APP_WID"
    xdotool key F1
    wait_for_trace ' clock 00 : 01$' 10 || fail "$LANG_CODE: the clock did not start"
    xdotool key F1
    find_window "$APP_PID" "^$(words_of "$LANG_CODE" NamePrompt "Record Time")\$" 10
    expect check_window "$WID" "name prompt" "$(words_of "$LANG_CODE" NamePrompt "Enter Spearker's Name")"
    xdotool key Escape

    kill "$APP_PID"
    wait_until "e2e_gone $APP_PID" 10 || fail "$LANG_CODE: the program did not end"
    wait_until "[ -z \"\$(a11y name Lecternlamp 2>/dev/null)\" ]" 10 || fail "$LANG_CODE: the ended program stays on the accessibility bus"
}

start_xvfb
start_accessibility
for language in ja zh_CN zh_TW; do
    check_language "$language"
done
[ "$FAILED" = 0 ] || fail "$FAILED expectations not met (above)"
echo "small screen: the main window, the agenda and the name prompt inside 1280 x 720 in Japanese and Chinese"
