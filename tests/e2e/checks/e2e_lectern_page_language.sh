#!/usr/bin/env bash
# The lectern page in the program's language, in a real browser: the program started in Arabic
# shares the timer (F6), and Chromium opens the control and view pages. They are in Arabic, right
# to left: the page's language and direction, its title, the buttons' captions, the range, the
# lamp's name and Start turning into Stop, each the Arabic translation's words as the translation
# file holds them; and the page still runs the timer.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

TRANSLATIONS="$E2E_ROOT/translations"

# The Arabic translation of the text $2 in context $1, as the translation file holds it.
arabic() {
    /usr/bin/python3 - "$TRANSLATIONS/lecternlamp_ar.ts" "$1" "$2" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

path, context, source = sys.argv[1:]
for node in ET.parse(path).getroot().iter("context"):
    if node.findtext("name") == context:
        for message in node.iter("message"):
            if message.findtext("source") == source:
                print(message.findtext("translation"))
                sys.exit(0)
sys.exit("no translation of " + source)
PYTHON
}

PAGE_TITLE=$(arabic LecternPageWindow "Lecternlamp lectern page") || fail "no Arabic title of the lectern page window"
START=$(arabic LecternPageWeb Start) && STOP=$(arabic LecternPageWeb Stop) && RESET=$(arabic LecternPageWeb Reset) \
    && GREEN=$(arabic LecternPageWeb Green) && TITLE=$(arabic LecternPageWeb "Lecternlamp control") \
    && RANGE=$(arabic LecternPageWeb "%1–%2 min") || fail "the Arabic translation lacks a page's words"

export LANGUAGE=ar LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_app
grep -q 'translation :/i18n/lecternlamp_ar.qm' "$LECTERNLAMP_TRACE" || fail "the program did not take Arabic"
xdotool windowmove --sync "$APP_WID" 0 0
window_origin

xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" "^$PAGE_TITLE\$" 10
xdotool windowmove --sync "$WID" 1000 0
wait_until 'a11y lectern "$PAGE_TITLE" >"$E2E_TMP/addresses" 2>/dev/null && ! grep -q none "$E2E_TMP/addresses"' 10 \
    || fail "the lectern page window shows no addresses: $(cat "$E2E_TMP/addresses")"
# The pages from this computer: the language is the page's, not the network's.
on_loopback() { sed -E 's|^http://[^/]+:|http://127.0.0.1:|' <<<"$1"; }
CONTROL_URL=$(on_loopback "$(awk '$1 == "control" { print $2 }' "$E2E_TMP/addresses")")
VIEW_URL=$(on_loopback "$(awk '$1 == "view" { print $2 }' "$E2E_TMP/addresses")")
start_browser

browser open control "$CONTROL_URL" || fail "the control page did not open: $BROWSER_ANSWER"
browser wait control link live 10 || fail "the control page found no link: $BROWSER_ANSWER"
browser get control language && [ "$BROWSER_ANSWER" = ar ] || fail "the page's language is '$BROWSER_ANSWER'"
browser get control direction && [ "$BROWSER_ANSWER" = rtl ] || fail "the page's direction is '$BROWSER_ANSWER'"
browser get control title && [ "$BROWSER_ANSWER" = "$TITLE" ] || fail "the page's title is '$BROWSER_ANSWER'"
browser wait control startStop "$START" 5 || fail "the page does not offer $START: $BROWSER_ANSWER"
browser get control reset && [ "$BROWSER_ANSWER" = "$RESET" ] || fail "the reset button says '$BROWSER_ANSWER'"
browser get control range && [[ $BROWSER_ANSWER =~ ^[0-9]+–[0-9]+ ]] \
    && [ "$BROWSER_ANSWER" = "$(sed -E "s/%1/${BROWSER_ANSWER%%–*}/; s/%2/$(sed -E 's/^[0-9]+–([0-9]+).*/\1/' <<<"$BROWSER_ANSWER")/" <<<"$RANGE")" ] \
    || fail "the page's range '$BROWSER_ANSWER' is not in the translation's words '$RANGE'"

# The page still runs the timer, and its words follow it.
browser click control start-stop || fail "no $START on the control page: $BROWSER_ANSWER"
wait_for_trace ' start$' 5 || fail "the page's $START did not start the clock"
browser wait control startStop "$STOP" 3 || fail "the page does not offer $STOP: $BROWSER_ANSWER"
# Stopped at ten seconds, the clock reads "00 : 10" (or a second on) on every page, as the main
# window shows it: the minutes at the left of the seconds, whatever the page's direction.
browser wait control clock "00 : 10" 15 || fail "the control page's clock did not reach 00 : 10: $BROWSER_ANSWER"
browser click control start-stop || fail "no $STOP on the control page: $BROWSER_ANSWER"
wait_for_trace ' stop$' 5 || fail "the page's $STOP did not stop the clock"
browser wait control startStop "$START" 3 || fail "the page does not offer $START again: $BROWSER_ANSWER"
browser get control clock && CLOCK=$BROWSER_ANSWER
[[ $CLOCK =~ ^00\ :\ 1[0-9]$ ]] || fail "the stopped clock reads '$CLOCK'"
# The characters as drawn from the left, spaces left out.
clock_reads_left_to_right() {
    browser get "$1" clockDrawn && [ "$BROWSER_ANSWER" = "${CLOCK// /}" ] \
        || fail "the $1 page draws the clock '$CLOCK' from the left as '$BROWSER_ANSWER'"
}
clock_reads_left_to_right control
browser get control range && RANGE_TEXT=$BROWSER_ANSWER
browser get control rangeDrawn && [ "$(sed -E 's/[^0-9–]//g' <<<"$BROWSER_ANSWER")" = "$(sed -E 's/[^0-9–]//g' <<<"$RANGE_TEXT")" ] \
    || fail "the range '$RANGE_TEXT' has its numbers drawn from the left as '$BROWSER_ANSWER'"

# The view names the lit lamp in Arabic, for a screen reader and with colour names.
browser open view "$VIEW_URL#names" || fail "the view did not open: $BROWSER_ANSWER"
browser wait view link live 10 || fail "the view found no link: $BROWSER_ANSWER"
browser wait view clock "$CLOCK" 5 || fail "the view's clock is not '$CLOCK': $BROWSER_ANSWER"
clock_reads_left_to_right view
OVERLAY_URL=$(awk '$1 == "overlay" { print $2 }' "$E2E_TMP/addresses")
[ -n "$OVERLAY_URL" ] || fail "the lectern page window offers no overlay address"
browser open overlay "$OVERLAY_URL" || fail "the overlay did not open: $BROWSER_ANSWER"
browser wait overlay link live 10 || fail "the overlay found no link: $BROWSER_ANSWER"
browser wait overlay clock "$CLOCK" 5 || fail "the overlay's clock is not '$CLOCK': $BROWSER_ANSWER"
clock_reads_left_to_right overlay
# The lamps keep their order under Arabic; their panel stands at the right, 205 pixels in.
LAMP_PANEL_LEFT=205
lamp_test $((LAMP_PANEL_LEFT + 122)) 158 1k
browser wait view signalName "$GREEN" 5 || fail "the view does not name the green lamp $GREEN: $BROWSER_ANSWER"
browser wait view live "$GREEN" 2 || fail "the screen reader's region does not say $GREEN: $BROWSER_ANSWER"
stop_browser
echo "PASS: the control, view and overlay pages in Arabic, right to left, their clock and range read left to right"
