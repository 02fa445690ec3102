#!/usr/bin/env bash
# The lectern page never shows a stale signal. A view page, opened by Chromium in a network
# namespace of the check's own, turns grey and says "No connection" within 3 s of the program
# being stopped (SIGSTOP: the socket stays open and falls silent) and of it being killed (the
# socket closes), and comes back by itself after SIGCONT. After a new start of the program, with
# new secrets on the same port, the old page says its address has expired and never shows the
# new run's signal; the new address shows it. Prints the times measured.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/window_lib.sh"

LIT="rgb(0, 255, 0)" # the green lamp's colour on the screen (e2e_cues.sh)
NO_LINK=3            # seconds within which a page must say it has no link
BACK=6               # seconds within which a page must be back once the program runs again

# Opens the lectern page window with F6 and sets VIEW_URL to its view address, the host part
# replaced by the veth pair's address of this machine.
share() {
    xdotool windowfocus --sync "$APP_WID"
    xdotool key F6
    find_window "$APP_PID" '^Lecternlamp lectern page$' 10
    xdotool windowmove --sync "$WID" 1000 0
    local addresses
    wait_until 'addresses=$(a11y lectern 2>/dev/null) && [[ $addresses == "view http"* ]]' 10 \
        || fail "the lectern page window shows no view address"
    VIEW_URL=$(awk '$1 == "view" { print $2 }' <<<"$addresses" | sed -E "s|^http://[^/]+:|http://$LECTERN_HOST_ADDRESS:|")
}

# The lamp test on the green lamp, and the page $1 taking its colour.
light_green() {
    lamp_test 122 158 1k
    browser wait "$1" background "$LIT" 3 || fail "the $1 page did not turn green: $BROWSER_ANSWER"
}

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
browser wait old link live 10 || fail "the view found no link: $BROWSER_ANSWER"
light_green old

# Stopped: the socket stays open but nothing comes. The page must not go on showing green.
kill -STOP "$APP_PID"
browser wait old link lost $NO_LINK || fail "no 'no connection' within $NO_LINK s of SIGSTOP: $BROWSER_ANSWER"
stopped=$BROWSER_ANSWER
browser get old background && [ "$BROWSER_ANSWER" != "$LIT" ] || fail "the silent page still shows green"
browser get old status && [ "$BROWSER_ANSWER" = "No connection" ] || fail "the silent page says '$BROWSER_ANSWER'"
kill -CONT "$APP_PID"
browser wait old background "$LIT" $BACK || fail "the page did not come back after SIGCONT: $BROWSER_ANSWER"
continued=$BROWSER_ANSWER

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
echo "PASS: 'no connection' ${stopped} s after SIGSTOP, back ${continued} s after SIGCONT;" \
    "${killed} s after the kill; the old address seen expired ${expired} s after the new one was read"
