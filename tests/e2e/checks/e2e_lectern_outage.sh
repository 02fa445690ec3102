#!/usr/bin/env bash
# The lectern page never shows a stale signal. A view page, opened by Chromium in a network
# namespace of the check's own, turns grey and says "No connection" within 3 s of the program
# being stopped (SIGSTOP: the socket stays open and falls silent) and of it being killed (the
# socket closes), and comes back by itself after SIGCONT. While "No connection" lasts, the view
# and control pages add, after the seconds PROTOCOL.md gives, what to do if the computer moved to
# another network, shown on the screen. After a new start of the program, with new secrets on the
# same port, the old page says its address has expired and never shows the new run's signal; the
# new address shows it. Prints the times measured.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

HINT_TEXT="If the laptop changed networks, scan the new code"
# The seconds of "No connection" after which the pages add it, as the protocol gives them.
HINT_AFTER=$(tr -s '\n' ' ' <"$E2E_ROOT/lectern_page/PROTOCOL.md" |
    sed -nE 's/.*[Aa]fter ([0-9]+) s of "No connection".*/\1/p')
[ -n "$HINT_AFTER" ] || fail "PROTOCOL.md says nothing of the pages' hint after some seconds of \"No connection\""

# The main window at the top left, the lectern page window (which opens over it) to its right and
# the browser's windows under that: each is clicked where it shows.
E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_netns
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
share
FIRST_URL=$VIEW_URL
start_browser "$LECTERN_NETNS"
browser open old "$FIRST_URL" || fail "the view did not open: $BROWSER_ANSWER"
browser open control "$CONTROL_URL" || fail "the control page did not open: $BROWSER_ANSWER"
browser waitall link live 10 old control || fail "the pages found no link: $BROWSER_ANSWER"
light_green old

# Stopped: the socket stays open but nothing comes. The page must not go on showing green.
kill -STOP "$APP_PID"
browser wait old link lost $NO_LINK || fail "no 'no connection' within $NO_LINK s of SIGSTOP: $BROWSER_ANSWER"
stopped=$BROWSER_ANSWER
browser get old background && [ "$BROWSER_ANSWER" != "$LIT" ] || fail "the silent page still shows green"
browser get old status && [ "$BROWSER_ANSWER" = "No connection" ] || fail "the silent page says '$BROWSER_ANSWER'"
# "No connection" that lasts: the hint, on the screen, not at once but after its seconds.
browser get old hint && [ -z "$BROWSER_ANSWER" ] || fail "the hint shows as soon as the link is lost: $BROWSER_ANSWER"
browser waitall link lost 1 control || fail "the control page has not lost its link: $BROWSER_ANSWER"
browser waitall hint "$HINT_TEXT" $((HINT_AFTER + 1)) old control || fail "no hint within $((HINT_AFTER + 1)) s: $BROWSER_ANSWER"
hinted=$(/usr/bin/python3 -c "import json, sys; print(min(json.loads(sys.argv[1]).values()))" "$BROWSER_ANSWER")
awk -v s="$hinted" -v h="$HINT_AFTER" 'BEGIN { exit !(s >= h - 1) }' || fail "the hint came after $hinted s, before $HINT_AFTER s"
browser get old status && [ "$BROWSER_ANSWER" = "No connection" ] || fail "with the hint, the page says '$BROWSER_ANSWER'"
kill -CONT "$APP_PID"
browser wait old background "$LIT" $BACK || fail "the page did not come back after SIGCONT: $BROWSER_ANSWER"
continued=$BROWSER_ANSWER
browser waitall hint "" 1 old control || fail "the hint stays with the link back: $BROWSER_ANSWER"

# Killed: the socket closes. (Disowned first, so that bash does not report the kill.)
disown "$APP_PID"
kill -KILL "$APP_PID"
browser wait old link lost $NO_LINK || fail "no 'no connection' within $NO_LINK s of the kill: $BROWSER_ANSWER"
killed=$BROWSER_ANSWER
wait_until "e2e_gone $APP_PID" 5 || fail "the killed program did not end"

# A new start shares on the same port with new secrets: the old page is told its address expired,
# and the new run's green never reaches it.
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
share
[ "$VIEW_URL" != "$FIRST_URL" ] || fail "the new start shares the same address $VIEW_URL"
[ "${VIEW_URL%/*/view}" = "${FIRST_URL%/*/view}" ] || fail "the new start shares on another port: $VIEW_URL"
browser wait old link expired $BACK link live || fail "the old page did not say its address expired: $BROWSER_ANSWER"
expired=$BROWSER_ANSWER
browser get old status && [ "$BROWSER_ANSWER" = "This address has expired: scan the new code" ] \
    || fail "the old page says '$BROWSER_ANSWER'"
browser open new "$VIEW_URL" || fail "the new view did not open: $BROWSER_ANSWER"
browser wait new link live 10 || fail "the new view found no link: $BROWSER_ANSWER"
light_green new
browser get old link && [ "$BROWSER_ANSWER" = expired ] || fail "the old page left its expired state: $BROWSER_ANSWER"
browser get old background && [ "$BROWSER_ANSWER" != "$LIT" ] || fail "the old page shows the new run's green"
browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the pages logged errors: $BROWSER_ANSWER"
stop_browser
echo "PASS: 'no connection' ${stopped} s after SIGSTOP, the hint $hinted s after that, back ${continued} s after SIGCONT;" \
    "${killed} s after the kill; the old address seen expired ${expired} s after the new one was read"
