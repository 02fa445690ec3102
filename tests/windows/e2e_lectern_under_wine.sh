#!/usr/bin/env bash
# The lectern page of the Windows program under Wine, in a fresh Wine prefix of its own: F6 opens
# the page's window, whose QR codes read back (zbarimg, from a screenshot) as the view and control
# addresses on one of the machine's addresses; Chromium on Linux, in a network namespace of the
# check's own as a phone on the room's network, opens both through a veth pair, which reaches the
# program through Wine's sockets; the view is black with no lamp lit and takes the lamp's colour
# at a lamp test; Start on the control page runs the main window's clock, which the view follows.
#   e2e_lectern_under_wine.sh path/to/lecternlamp.exe
EXE=$(realpath "${1:?usage: $0 path/to/lecternlamp.exe}")
# shellcheck disable=SC2034 # set for session.sh, sourced by lib/e2e.sh below
E2E_NAME=wine-lectern
# Qt for Windows and the libraries are found through the home folder, which the session replaces.
LECTERNLAMP_WINDOWS_QT=${LECTERNLAMP_WINDOWS_QT:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_qt_prefix' _ "$(dirname "$0")/../..")}
LECTERNLAMP_WINDOWS_LIBS=${LECTERNLAMP_WINDOWS_LIBS:-$(bash -c 'source "$1/scripts/windows/common.sh" && windows_libs_prefix' _ "$(dirname "$0")/../..")}
export LECTERNLAMP_WINDOWS_QT LECTERNLAMP_WINDOWS_LIBS
source "$(dirname "$0")/../e2e/lib/e2e.sh" "$EXE"
WINE_RUN=$(realpath "$(dirname "$0")/run_under_wine.sh")
export LECTERNLAMP_WINE_PREFIX="$E2E_TMP/wine"
# shellcheck disable=SC2034 # read in wait_until's condition
PAGE_TITLE='^Lecternlamp lectern page$'

# The addresses in the lectern page window's QR codes, sorted, one a line, as a phone's camera
# reads them; zbar asks the system bus for nothing it needs here and complains when there is none.
window_codes() {
    /usr/bin/import -window "$PAGE_WID" "$E2E_TMP/page-window.png" 2>/dev/null &&
        zbarimg -q --raw "$E2E_TMP/page-window.png" 2>/dev/null | sort
}

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_netns
# The prefix's Wine processes end first (a wineserver left to end by itself writes its registry
# into the folder the session is removing), then the session's, then the namespace, its veth pair
# at once (the kernel removes a deleted namespace's later, and Wine prefixes made meanwhile, such
# as the setup's check's, would see it come and go).
remove_netns() {
    local link
    for link in $(ip -n "$LECTERN_NETNS" -o link show type veth 2>/dev/null | awk -F': ' '{ sub("@.*", "", $2); print $2 }'); do
        ip -n "$LECTERN_NETNS" link del "$link" 2>/dev/null || true
    done
    ip netns del "$LECTERN_NETNS" 2>/dev/null || true
}
trap 'wine_cleanup; remove_netns' EXIT

# Wine makes the fresh prefix at its first program; the first window program in it has Wine read
# every font of the machine first, which on a busy machine takes a minute or more.
"$WINE_RUN" hostname >/dev/null || fail "Wine could not make its prefix"
"$WINE_RUN" "$EXE" >"$E2E_TMP/app.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 'APP_WID=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$APP_WID" ]' 180 \
    || fail "no window titled Lecternlamp: $(tail -n 5 "$E2E_TMP/app.log")"
# Painted once the clock panel is navy.
wait_until 'window_origin; screenshot "$E2E_TMP/main.png"; [ "$(pixel "$E2E_TMP/main.png" $((WIN_X + 12)) $((WIN_Y + 482)))" = 0,0,128 ]' 30 \
    || fail "the main window was not painted"

# F6 loads the plugin and opens the page's window, which shows a code for each address.
xdotool windowfocus --sync "$APP_WID" 2>/dev/null || true
xdotool key F6
wait_until 'PAGE_WID=$(xdotool search --onlyvisible --name "$PAGE_TITLE" 2>/dev/null | head -n1); [ -n "$PAGE_WID" ]' 30 \
    || fail "F6 opened no window titled Lecternlamp lectern page: $(tail -n 5 "$E2E_TMP/app.log")"
# Beside the main window, whose lamps are clicked.
xdotool windowmove --sync "$PAGE_WID" 1000 0 2>/dev/null || true
wait_until 'window_codes >"$E2E_TMP/codes" && grep -q "/view$" "$E2E_TMP/codes" && grep -q "/control$" "$E2E_TMP/codes"' 30 \
    || fail "the lectern page window's QR codes hold no view and control address: $(cat "$E2E_TMP/codes")"
VIEW_URL=$(grep '/view$' "$E2E_TMP/codes")
CONTROL_URL=$(grep '/control$' "$E2E_TMP/codes")
echo "codes: $VIEW_URL and $CONTROL_URL"

# Both on one of this machine's addresses, as Windows (here Wine) lists them, and one port among
# those the program tries; each with a secret of its own.
secret='[A-Za-z0-9_-]{22}'
[[ $VIEW_URL =~ ^http://([0-9.]+):([0-9]+)/($secret)/view$ ]] || fail "view address $VIEW_URL"
HOST=${BASH_REMATCH[1]} PORT=${BASH_REMATCH[2]} VIEW_KEY=${BASH_REMATCH[3]}
[[ $CONTROL_URL =~ ^http://$HOST:$PORT/($secret)/control$ ]] || fail "control address $CONTROL_URL"
[ "${BASH_REMATCH[1]}" != "$VIEW_KEY" ] || fail "the view address carries the control secret"
ip -4 -o addr show scope global | awk '{ sub("/.*", "", $4); print $4 }' | grep -qxF "$HOST" ||
    fail "$HOST is none of this machine's addresses: $(ip -4 -o addr show scope global)"
[ "$PORT" -ge 8457 ] && [ "$PORT" -le 8476 ] || fail "port $PORT is not among 8457 to 8476"

# Chromium in the namespace reaches the program through the veth pair only: the check's own
# "device" on the network, as the codes' host would be reached from a phone.
VIEW_NS=$(on_host "$VIEW_URL" "$LECTERN_HOST_ADDRESS")
CONTROL_NS=$(on_host "$CONTROL_URL" "$LECTERN_HOST_ADDRESS")
start_browser "$LECTERN_NETNS"
browser open view "$VIEW_NS" || fail "the view did not open: $BROWSER_ANSWER"
browser wait view link live 20 || fail "the view found no link: $BROWSER_ANSWER"
browser wait view background "rgb(0, 0, 0)" 5 || fail "the view is not black with no lamp lit: $BROWSER_ANSWER"
browser wait view clock "00 : 00" 5 || fail "the view's clock is not the main window's 00 : 00: $BROWSER_ANSWER"
echo "view: black, its clock 00 : 00, through the veth pair to Wine's socket"

# A lamp test: right-clicking the green lamp lights it; the view takes its colour from the screen.
window_origin
xdotool mousemove --sync $((WIN_X + 122)) $((WIN_Y + 158)) click 3
wait_for_pixel $((WIN_X + 122)) $((WIN_Y + 158)) 0,255,0 "$E2E_TMP/lamp.png" 10 || fail "the green lamp did not light"
lit=$(css_pixel $((WIN_X + 122)) $((WIN_Y + 158)) "$E2E_TMP/lamp.png")
browser wait view background "$lit" 5 || fail "the view did not turn $lit: $BROWSER_ANSWER"
echo "view: $lit $BROWSER_ANSWER s after the lamp lit"

# Start on the control page runs the main window's clock, and the view follows it.
# shellcheck disable=SC2034 # read in wait_until's condition
at_rest=$(clock_digest "$WIN_X" "$WIN_Y")
browser open control "$CONTROL_NS" || fail "the control page did not open: $BROWSER_ANSWER"
browser wait control link live 20 || fail "the control page found no link: $BROWSER_ANSWER"
browser click control start-stop || fail "no Start on the control page: $BROWSER_ANSWER"
wait_until '[ "$(clock_digest "$WIN_X" "$WIN_Y")" != "$at_rest" ]' 5 || fail "Start on the control page did not start the main window's clock"
browser wait control startStop Stop 5 || fail "the control page does not offer Stop: $BROWSER_ANSWER"
browser wait view clock "00 : 02" 5 || fail "the view does not follow the running clock: $BROWSER_ANSWER"
echo "control: Start ran the clock, the view at 00 : 02 $BROWSER_ANSWER s later"
browser click control start-stop || fail "no Stop on the control page: $BROWSER_ANSWER"
browser wait control startStop Start 5 || fail "Stop on the control page did not stop the clock: $BROWSER_ANSWER"
browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the pages logged errors: $BROWSER_ANSWER"
stop_browser

# Windows' own request to close the program's windows, as a user's closing them.
WINEPREFIX=$LECTERNLAMP_WINE_PREFIX WINEDEBUG=-all wine taskkill /im lecternlamp.exe >/dev/null 2>&1 || true
wait_until '! xdotool search --name "^Lecternlamp$" >/dev/null 2>&1' 20 || fail "the program did not end"
echo "PASS: the lectern page under Wine on port $PORT"
