#!/usr/bin/env bash
# A neighbour on the guest Wi-Fi cannot lock the phones out. From a network namespace of its own
# (another device on the room's network), the neighbour holds 70 connections that show no key and
# send their request's head one byte a second (helpers/lectern_dribble.py, each closed one
# opened again while it runs). Meanwhile Chromium on the phone's namespace opens the view page and
# it shows the link, the clock and then the lamp test's green within 3 s; the overlay answers on
# this computer within 3 s. The server closes each dribbling connection within the head's deadline
# (5 s) and 2 s more, and afterwards the program lives and F1 starts the clock. Prints the figures.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

DRIBBLERS=70
DRIBBLE_FOR=20   # seconds the neighbour keeps at it: the pages are opened and read meanwhile
LOAD_WITHIN=3    # seconds within which the view page shows the signal, and the overlay answers
HEAD_DEADLINE=5  # LecternLimits::headDeadline
LIVES_AT_MOST=$((HEAD_DEADLINE + 2))
LIT="rgb(0, 255, 0)" # the green lamp's colour on the screen (e2e_cues.sh)

check_started=$EPOCHREALTIME
# Seconds since $1 (an EPOCHREALTIME), to the hundredth.
since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }'; }
# Whether figure $1 is at most $2.
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }

# The main window at the top left, the lectern page window (which opens over it) to its right and
# the browser's windows under that: each is clicked where it shows.
E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_netns
start_netns NEIGHBOUR
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" '^Lecternlamp lectern page$' 10
xdotool windowmove --sync "$WID" 1000 0
addresses=""
wait_until 'addresses=$(a11y lectern 2>/dev/null) && [[ $addresses == "view http"* ]]' 10 \
    || fail "the lectern page window shows no view address"
VIEW_URL=$(awk '$1 == "view" { print $2 }' <<<"$addresses" | on_veth)
OVERLAY_URL=$(awk '$1 == "overlay" { print $2 }' <<<"$addresses")
[[ $VIEW_URL =~ ^http://[0-9.]+:([0-9]+)/ ]] || fail "view address $VIEW_URL"
PORT=${BASH_REMATCH[1]}
start_browser "$LECTERN_NETNS"

# The neighbour reaches the server as the phone does, through a veth pair of its own.
status=$(ip netns exec "$NEIGHBOUR_NETNS" curl -s -m 5 -o /dev/null -w '%{http_code}' \
    "http://$NEIGHBOUR_HOST_ADDRESS:$PORT/" || true)
[ "$status" = 403 ] || fail "a keyless request from the neighbour got $status, expected 403"

DRIBBLE_LOG="$E2E_TMP/dribble.log"
timeout $((DRIBBLE_FOR + 10)) ip netns exec "$NEIGHBOUR_NETNS" /usr/bin/python3 "$E2E_HELPERS/lectern_dribble.py" \
    "$NEIGHBOUR_HOST_ADDRESS" "$PORT" "$DRIBBLERS" "$DRIBBLE_FOR" >"$DRIBBLE_LOG" 2>"$E2E_TMP/dribble.err" &
DRIBBLE_PID=$!
E2E_PIDS+=("$DRIBBLE_PID")
wait_until "grep -sqx ready '$DRIBBLE_LOG'" 15 \
    || fail "the neighbour's $DRIBBLERS connections did not open: $(cat "$E2E_TMP/dribble.err")"
dribble_started=$EPOCHREALTIME

# The phone's view page, while the neighbour dribbles: the link, the clock, the lamp test's green.
asked=$EPOCHREALTIME
browser open view "$VIEW_URL" || fail "the view did not open under the dribblers: $BROWSER_ANSWER"
browser wait view link live "$LOAD_WITHIN" || fail "the view found no link under the dribblers: $BROWSER_ANSWER"
browser wait view clock "$(a11y clock)" "$LOAD_WITHIN" || fail "the view's clock is not the main window's: $BROWSER_ANSWER"
page_load=$(since "$asked")
at_most "$page_load" "$LOAD_WITHIN" || fail "the view took $page_load s to show its link and clock"
lamp_test 122 158 1k
browser wait view background "$LIT" "$LOAD_WITHIN" || fail "the view did not turn green under the dribblers: $BROWSER_ANSWER"
lamp_to_view=$BROWSER_ANSWER

# The overlay on this computer, from its own room of connections.
overlay=$(curl -s -m "$LOAD_WITHIN" -o /dev/null -w '%{http_code} %{time_total}' "$OVERLAY_URL" || true)
[[ $overlay == "200 "* ]] || fail "the overlay answered '$overlay' under the dribblers within $LOAD_WITHIN s"
overlay_load=${overlay#200 }
# All this happened while the neighbour was still at it.
e2e_gone "$DRIBBLE_PID" && fail "the neighbour's dribbling ended before the pages were read"
busy_for=$(since "$dribble_started")

# The neighbour's figures, when it has stopped by itself.
wait_until "e2e_gone $DRIBBLE_PID" $((DRIBBLE_FOR + 10)) || fail "the neighbour did not stop by itself"
figures=$(grep '^opened ' "$DRIBBLE_LOG") || fail "the neighbour gave no figures: $(cat "$E2E_TMP/dribble.err")"
echo "neighbour: $figures"
read -r _ opened _ closed _ max_life _ _ _ max_left <<<"$figures"
[ "$closed" -ge "$DRIBBLERS" ] || fail "the server closed only $closed of the neighbour's $opened connections"
at_most "$max_life" "$LIVES_AT_MOST" || fail "a dribbling connection lived $max_life s, more than $LIVES_AT_MOST s"
at_most "$max_left" "$LIVES_AT_MOST" || fail "a dribbling connection was still open after $max_left s"

# The program lives and its window answers: F1 starts the clock.
e2e_gone "$APP_PID" && fail "the program ended under the dribblers: $(tail -n 20 "$E2E_TMP/app.log")"
browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the page logged errors: $BROWSER_ANSWER"
stop_browser
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_until "grep -q ' clock 00 : 0[1-9]\$' '$LECTERNLAMP_TRACE'" 5 || fail "F1 did not start the clock after the dribblers"
echo "PASS: under $DRIBBLERS dribbling connections the view showed its link and clock $page_load s after" \
    "the request and green $lamp_to_view s after the lamp test, the overlay answered in $overlay_load s" \
    "(all within $busy_for s of the dribbling's start); the longest dribbler lived $max_life s;" \
    "the check took $(since "$check_started") s"
