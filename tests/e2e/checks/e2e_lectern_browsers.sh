#!/usr/bin/env bash
# The lectern page in three browser engines at once, Chromium, Firefox ESR and WebKitGTK, each in
# the check's own network namespace as a phone on the room's network: in each, the view page is
# black, turns green at a lamp test (in its style and in the picture the engine draws), and the
# control page's Start runs the clock and Stop stops it.
# Then the same outages in all three: the program stopped (SIGSTOP: the sockets stay open and fall
# silent) and let go on, the link dropped (the veth pair's end here down) and back, the program
# killed and started again with new secrets: each page must say "No connection" within 3 s and
# follow again within 6 s, and a page of the old run say its address has expired. Prints the
# seconds each engine took at each step.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

ENGINES=(chromium firefox webkitgtk)
VIEWS=("${ENGINES[@]/%/-view}")
CONTROLS=("${ENGINES[@]/%/-control}")
began=$SECONDS

# Fails unless each view's window shows colour $1 ("R,G,B") in its top left corner, beside the
# clock, as the engine drew it.
views_show() {
    local view
    for view in "${VIEWS[@]}"; do
        browser screenshot "$view" "$E2E_TMP/$view.png" || fail "no picture of $view: $BROWSER_ANSWER"
        expect_pixel "$E2E_TMP/$view.png" 10 10 "$1" "$view as drawn"
    done
}

# Prints each page's seconds of the JSON answer of waitall $1, as "page 1.23, page 0.45".
seconds_of() { /usr/bin/python3 -c 'import json, sys; print(", ".join("%s %s" % kv for kv in sorted(json.loads(sys.argv[1]).items())))' "$1"; }

# The main window at the top left, the lectern page window (which opens over it) to its right and
# the browsers' windows under that: each is clicked where it shows.
E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_netns
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
share
FIRST_VIEW_URL=$VIEW_URL
start_browser "$LECTERN_NETNS"
browser start firefox webkitgtk || fail "the other engines did not start: $BROWSER_ANSWER"
echo "started beside Chromium: $BROWSER_ANSWER"

for engine in "${ENGINES[@]}"; do
    browser open "$engine-view" "$VIEW_URL" "$engine" || fail "$engine did not open the view: $BROWSER_ANSWER"
    browser open "$engine-control" "$CONTROL_URL" "$engine" || fail "$engine did not open the control page: $BROWSER_ANSWER"
done
browser waitall link live 10 "${VIEWS[@]}" "${CONTROLS[@]}" || fail "a page found no link: $BROWSER_ANSWER"
browser waitall background "rgb(0, 0, 0)" 5 "${VIEWS[@]}" || fail "a view is not black with no lamp lit: $BROWSER_ANSWER"
views_show 0,0,0

# Each engine's control page runs the clock, and its own view follows it.
for engine in "${ENGINES[@]}"; do
    starts=$(grep -c ' start$' "$LECTERNLAMP_TRACE" || true)
    browser wait "$engine-control" startStop Start 3 || fail "$engine's control page offers no Start: $BROWSER_ANSWER"
    browser click "$engine-control" start-stop || fail "$engine's control page has no Start: $BROWSER_ANSWER"
    wait_until "[ \$(grep -c ' start\$' '$LECTERNLAMP_TRACE') -gt $starts ]" 5 || fail "Start in $engine did not start the clock"
    browser wait "$engine-view" clock "00 : 01" 3 || fail "$engine's view does not follow the running clock: $BROWSER_ANSWER"
    browser wait "$engine-control" startStop Stop 2 || fail "$engine's control page does not offer Stop: $BROWSER_ANSWER"
    stops=$(grep -c ' stop$' "$LECTERNLAMP_TRACE" || true)
    browser click "$engine-control" start-stop || fail "$engine's control page has no Stop: $BROWSER_ANSWER"
    wait_until "[ \$(grep -c ' stop\$' '$LECTERNLAMP_TRACE') -gt $stops ]" 5 || fail "Stop in $engine did not stop the clock"
    browser click "$engine-control" reset || fail "$engine's control page has no Reset: $BROWSER_ANSWER"
    browser waitall clock "00 : 00" 3 "${VIEWS[@]}" || fail "Reset in $engine did not reach every view: $BROWSER_ANSWER"
done
light_green "${VIEWS[@]}"
views_show "$(sed -E 's/^rgb\((.*)\)$/\1/; s/ //g' <<<"$LIT")"

# Stopped: the sockets stay open but nothing comes.
kill -STOP "$APP_PID"
browser waitall link lost $NO_LINK "${VIEWS[@]}" "${CONTROLS[@]}" || fail "no 'no connection' within $NO_LINK s of SIGSTOP: $BROWSER_ANSWER"
stopped=$BROWSER_ANSWER
for view in "${VIEWS[@]}"; do
    browser get "$view" status && [ "$BROWSER_ANSWER" = "No connection" ] || fail "$view says '$BROWSER_ANSWER'"
    browser get "$view" background && [ "$BROWSER_ANSWER" != "$LIT" ] || fail "$view still shows green"
done
kill -CONT "$APP_PID"
browser waitall background "$LIT" $BACK "${VIEWS[@]}" || fail "a view did not come back after SIGCONT: $BROWSER_ANSWER"
continued=$BROWSER_ANSWER

# The link dropped, as Wi-Fi does, and back: this machine's end of the namespace's veth pair down.
HOST_END=$(ip -o -4 addr show to "$LECTERN_HOST_ADDRESS/32" | awk '{ print $2; exit }')
[ -n "$HOST_END" ] || fail "no device here has the address $LECTERN_HOST_ADDRESS"
ip link set "$HOST_END" down
browser waitall link lost $NO_LINK "${VIEWS[@]}" "${CONTROLS[@]}" || fail "no 'no connection' within $NO_LINK s of the link's drop: $BROWSER_ANSWER"
dropped=$BROWSER_ANSWER
ip link set "$HOST_END" up
browser waitall background "$LIT" $BACK "${VIEWS[@]}" || fail "a view did not come back with the link: $BROWSER_ANSWER"
relinked=$BROWSER_ANSWER

# Killed, and started again: the same port, new secrets. (Disowned first, so that bash does not
# report the kill.)
disown "$APP_PID"
kill -KILL "$APP_PID"
browser waitall link lost $NO_LINK "${VIEWS[@]}" "${CONTROLS[@]}" || fail "no 'no connection' within $NO_LINK s of the kill: $BROWSER_ANSWER"
killed=$BROWSER_ANSWER
wait_until "e2e_gone $APP_PID" 5 || fail "the killed program did not end"
start_app
xdotool windowmove --sync "$APP_WID" 0 0
share
[ "$VIEW_URL" != "$FIRST_VIEW_URL" ] && [ "${VIEW_URL%/*/view}" = "${FIRST_VIEW_URL%/*/view}" ] \
    || fail "the new start shares $VIEW_URL, not new secrets on the old port"
browser waitall link expired $BACK "${VIEWS[@]}" "${CONTROLS[@]}" || fail "an old page did not say its address expired: $BROWSER_ANSWER"
expired=$BROWSER_ANSWER
stop_browser

echo "'No connection' after SIGSTOP: $(seconds_of "$stopped")"
echo "back after SIGCONT:            $(seconds_of "$continued")"
echo "'No connection' after the link dropped: $(seconds_of "$dropped")"
echo "back with the link:            $(seconds_of "$relinked")"
echo "'No connection' after the kill: $(seconds_of "$killed")"
echo "expired once the new run shared: $(seconds_of "$expired")"
echo "PASS: the view and control pages in ${ENGINES[*]}, $((SECONDS - began)) s"
