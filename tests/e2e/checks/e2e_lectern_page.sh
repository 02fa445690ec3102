#!/usr/bin/env bash
# The lectern page on the real program under Xvfb, opened by Chromium in a network namespace of
# the check's own, as a phone on the room's network would: F6 starts sharing and shows the
# addresses, each QR code holds its address, and only then does the program listen. The view page
# follows the lamp test and the main window's clock, the control page runs the timer as the
# function keys do and a speech is recorded as F1 records it, a speech moved into overtime makes
# the pages flash red until Stop, the overlay shows the lamp on a transparent page; a wrong or
# missing secret gets 403. The view page fills a phone's screen in either orientation, keeps the
# screen on over plain HTTP, goes full-screen at a tap. Stop sharing leaves nothing listening and
# the pages say there is no connection.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

PAGE_TITLE='^Lecternlamp lectern page$'
NO_LINK_GREY="rgb(110, 110, 110)"

# Waits until the lectern page window says that $1 devices are connected.
wait_for_devices() {
    local text="$1 devices connected"
    [ "$1" != 1 ] || text="1 device connected"
    wait_until "[ \"\$(a11y name '$text' 2>/dev/null)\" = present ]" 5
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
[ -z "$(listening)" ] || fail "the program listens before the lectern page is opened: $(listening)"
# Speeches are recorded, as the report shows them.
click_control_in "$APP_WID" main 'Record Times'

xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" "$PAGE_TITLE" 10
PAGE_WID=$WID
xdotool windowmove --sync "$PAGE_WID" 1000 0
wait_until 'a11y lectern >"$E2E_TMP/addresses" 2>/dev/null && ! grep -q none "$E2E_TMP/addresses"' 10 \
    || fail "the lectern page window shows no addresses: $(cat "$E2E_TMP/addresses")"
VIEW_URL=$(awk '$1 == "view" { print $2 }' "$E2E_TMP/addresses")
CONTROL_URL=$(awk '$1 == "control" { print $2 }' "$E2E_TMP/addresses")
OVERLAY_URL=$(awk '$1 == "overlay" { print $2 }' "$E2E_TMP/addresses")

# The view and control addresses are on the machine's first network address, the overlay's on
# this computer alone; each has a secret of its own of 22 characters.
FIRST_ADDRESS=$(ip -4 -o addr show scope global | awk '{ sub("/.*", "", $4); print $4; exit }')
secret='[A-Za-z0-9_-]{22}'
[[ $VIEW_URL =~ ^http://$FIRST_ADDRESS:([0-9]+)/($secret)/view$ ]] || fail "view address $VIEW_URL"
PORT=${BASH_REMATCH[1]} VIEW_KEY=${BASH_REMATCH[2]}
[[ $CONTROL_URL =~ ^http://$FIRST_ADDRESS:$PORT/($secret)/control$ ]] || fail "control address $CONTROL_URL"
CONTROL_KEY=${BASH_REMATCH[1]}
[[ $OVERLAY_URL =~ ^http://127\.0\.0\.1:$PORT/($secret)/overlay$ ]] || fail "overlay address $OVERLAY_URL"
[ "$VIEW_KEY" != "$CONTROL_KEY" ] && [ "${BASH_REMATCH[1]}" != "$CONTROL_KEY" ] \
    || fail "the view or the overlay address carries the control secret"
[ "$PORT" -ge 8457 ] && [ "$PORT" -le 8476 ] || fail "port $PORT is not among 8457 to 8476"
[ "$(listening)" = "0.0.0.0:$PORT" ] || [ "$(listening)" = "*:$PORT" ] \
    || fail "after F6 the program listens on '$(listening)', expected port $PORT on every interface"

# The window's QR codes read back as the addresses under them.
/usr/bin/import -window "$PAGE_WID" "$E2E_TMP/page-window.png"
# zbar asks the system bus for nothing it needs here and complains when there is none.
zbarimg -q --raw "$E2E_TMP/page-window.png" 2>"$E2E_TMP/zbarimg.log" | sort >"$E2E_TMP/codes" || true
printf '%s\n' "$VIEW_URL" "$CONTROL_URL" | sort | diff - "$E2E_TMP/codes" >&2 \
    || fail "the QR codes do not hold the view and control addresses"

# Refused: a wrong secret, none, the view secret on the control page (from this computer).
for refused in "http://127.0.0.1:$PORT/AAAAAAAAAAAAAAAAAAAAAA/view" "http://127.0.0.1:$PORT/view" \
    "http://127.0.0.1:$PORT/$VIEW_KEY/control" "http://127.0.0.1:$PORT/${VIEW_KEY%?}/view"; do
    status=$(curl -s -o /dev/null -w '%{http_code}' "$refused")
    [ "$status" = 403 ] || fail "$refused answered $status, expected 403"
done
status=$(curl -s -o /dev/null -w '%{http_code}' "$OVERLAY_URL")
[ "$status" = 200 ] || fail "the overlay answered $status on this computer"

# Chromium in the namespace reaches the program through the veth pair only.
VIEW_NS=$(on_host "$VIEW_URL" "$LECTERN_HOST_ADDRESS")
CONTROL_NS=$(on_host "$CONTROL_URL" "$LECTERN_HOST_ADDRESS")
OVERLAY_NS="$(on_host "$OVERLAY_URL" "$LECTERN_HOST_ADDRESS")?size=100"
status=$(ip netns exec "$LECTERN_NETNS" curl -s -m 5 -o /dev/null -w '%{http_code}' "$VIEW_URL" || true)
[ "$status" = 000 ] || fail "the namespace reaches the machine's own address ($status): it is no separate device"
status=$(ip netns exec "$LECTERN_NETNS" curl -s -m 5 -o /dev/null -w '%{http_code}' "http://$LECTERN_HOST_ADDRESS:$PORT/$CONTROL_KEY-/control")
[ "$status" = 403 ] || fail "a wrong secret through the veth pair got $status, expected 403"
start_browser "$LECTERN_NETNS"

# The view: black and the main window's clock while no lamp is lit.
browser open view "$VIEW_NS" || fail "the view did not open: $BROWSER_ANSWER"
browser wait view link live 10 || fail "the view found no link: $BROWSER_ANSWER"
browser wait view background "rgb(0, 0, 0)" 5 || fail "the view is not black with no lamp lit: $BROWSER_ANSWER"
browser wait view clock "$(a11y clock)" 5 || fail "the view's clock is not the main window's: $BROWSER_ANSWER"
browser get view secure && [ "$BROWSER_ANSWER" = false ] || fail "the view over the network counts as secure"
wait_for_devices 1 || fail "the window does not count the view"

# The lamp test: the view takes the lamp's colour from the screen, at once.
lamp_test 122 158 1k
wait_for_pixel $((WIN_X + 122)) $((WIN_Y + 158)) 0,255,0 "$E2E_TMP/lamp.png" 5 || fail "the green lamp did not light"
lit=$(css_pixel $((WIN_X + 122)) $((WIN_Y + 158)) "$E2E_TMP/lamp.png")
browser wait view background "$lit" 2 || fail "the view did not turn $lit: $BROWSER_ANSWER"
echo "view: $lit $BROWSER_ANSWER s after the lamp test's cue"
browser get view contrast && awk -v c="$BROWSER_ANSWER" 'BEGIN { exit !(c >= 7) }' \
    || fail "the view's text stands out by only $BROWSER_ANSWER:1 on $lit"
browser wait view live Green 2 || fail "the screen reader's region does not say Green: $BROWSER_ANSWER"
browser get view signalName && [ -z "$BROWSER_ANSWER" ] || fail "the colour's name shows unasked: $BROWSER_ANSWER"
browser click view names || fail "no colour names button: $BROWSER_ANSWER"
browser wait view signalName Green 2 || fail "the colour's name does not show: $BROWSER_ANSWER"
browser get view hash && [ "$BROWSER_ANSWER" = "#names" ] || fail "the choice is not in the address: $BROWSER_ANSWER"

# A tap makes the view full-screen; Chromium keeps the screen on for a page over plain HTTP with
# no Screen Wake Lock API only through the playing video the page makes.
browser click view face || fail "the view cannot be tapped: $BROWSER_ANSWER"
browser wait view fullscreen true 5 || fail "a tap did not make the view full-screen: $BROWSER_ANSWER"
browser wait view awake video 5 || fail "the view does not keep the screen on: $BROWSER_ANSWER"
wait_until "grep -q '^inhibit Video Wake Lock$' '$LECTERN_SCREENSAVER_LOG'" 5 \
    || fail "Chromium did not keep the screen on: $(cat "$LECTERN_SCREENSAVER_LOG")"

# The overlay on a transparent page: the lamp of the size asked for in the lit colour.
browser open overlay "$OVERLAY_NS" || fail "the overlay did not open: $BROWSER_ANSWER"
browser wait overlay lamp "$lit" 10 || fail "the overlay's lamp is not $lit: $BROWSER_ANSWER"
browser get overlay lampBox && [ "$BROWSER_ANSWER" = "[8, 8, 108, 108]" ] \
    || fail "the overlay's lamp is not 100 pixels wide at size=100: $BROWSER_ANSWER"
browser get overlay background && [ "$BROWSER_ANSWER" = "rgba(0, 0, 0, 0)" ] \
    || fail "the overlay's page is not transparent: $BROWSER_ANSWER"
browser get overlay clock && [ "$BROWSER_ANSWER" = "$(a11y clock)" ] || fail "the overlay's clock reads $BROWSER_ANSWER"

# The control page runs the timer as the function keys do, and a speech is recorded.
browser open control "$CONTROL_NS" || fail "the control page did not open: $BROWSER_ANSWER"
browser wait control link live 10 || fail "the control page found no link: $BROWSER_ANSWER"
wait_for_devices 3 || fail "the window does not count three pages"

# In a streaming tool's browser source of the size the user's guide gives, the lamp and the clock's
# glyphs lie within the source whatever size is asked for: the lamp of that size where it fits,
# else as large as fits, the clock in proportion. The numbers are the user's guide's.
guide=$(tr -s '\n' ' ' <"$E2E_ROOT/docs/user-guide.md")
[[ $guide =~ width\ ([0-9]+)\ and\ height\ ([0-9]+)\. ]] || fail "the user's guide gives no size of the overlay's source"
SOURCE_WIDTH=${BASH_REMATCH[1]} SOURCE_HEIGHT=${BASH_REMATCH[2]}
[[ $guide =~ \(([0-9]+)\ to\ ([0-9]+),\ ([0-9]+)\ by\ default\) ]] || fail "the user's guide gives no range of the overlay's size"
SIZE_MIN=${BASH_REMATCH[1]} SIZE_MAX=${BASH_REMATCH[2]} SIZE_DEFAULT=${BASH_REMATCH[3]}
# Prints, of the answer of "inside", whether lamp and clock lie within the source, the lamp's
# diameter, the width of the clock's glyphs, and how much of the source's width or height they
# fill, the most of the two.
overlay_fit() {
    /usr/bin/python3 -c '
import json, sys
answer = json.loads(sys.argv[1]); look = answer["look"]; lamp = look["lampBox"]; ink = look["clockInk"]
width, height = look["viewport"]
filled = max(max(lamp[2], ink[2]) / width, max(lamp[3], ink[3]) / height)
print(answer["inside"], round(lamp[2] - lamp[0], 2), round(ink[2] - ink[0], 2), round(filled, 3))
' "$BROWSER_ANSWER"
}
declare -A diameters widths
for size in 80 "$SIZE_MIN" "" "$SIZE_MAX"; do
    asked=${size:-$SIZE_DEFAULT}
    browser open "overlay-$asked" "$(on_host "$OVERLAY_URL" "$LECTERN_HOST_ADDRESS")${size:+?size=$size}" \
        || fail "the overlay at size '$size' did not open: $BROWSER_ANSWER"
    browser viewport "overlay-$asked" "$SOURCE_WIDTH" "$SOURCE_HEIGHT" || fail "no viewport of the source's size: $BROWSER_ANSWER"
    browser wait "overlay-$asked" clock "$(a11y clock)" 10 || fail "the overlay at size '$size' shows no clock: $BROWSER_ANSWER"
    browser inside "overlay-$asked" lampBox clockInk || fail "no look of the overlay: $BROWSER_ANSWER"
    read -r inside diameter width filled <<<"$(overlay_fit)"
    echo "overlay at size '$size' in ${SOURCE_WIDTH}x$SOURCE_HEIGHT: lamp $diameter px, the clock $width px wide, $filled of the source filled"
    [ "$inside" = True ] || fail "the overlay at size '$size' draws beyond its ${SOURCE_WIDTH}x$SOURCE_HEIGHT source: $BROWSER_ANSWER"
    if awk -v d="$diameter" -v a="$asked" 'BEGIN { exit !(d < a - 0.5) }'; then
        awk -v f="$filled" 'BEGIN { exit !(f >= 0.9) }' || fail "the overlay at size '$size' is smaller than fits: $filled of the source"
    else
        awk -v d="$diameter" -v a="$asked" 'BEGIN { exit !(d <= a + 0.5) }' || fail "the lamp at size '$size' is $diameter px"
    fi
    diameters[$asked]=$diameter widths[$asked]=$width
done
for asked in "$SIZE_MIN" 80; do
    awk -v d="${diameters[$asked]}" -v a="$asked" 'BEGIN { exit !(d >= a - 0.5) }' \
        || fail "the lamp that fits at size $asked is drawn ${diameters[$asked]} px"
done
awk -v a="${diameters[$SIZE_DEFAULT]}" -v b="${diameters[$SIZE_MAX]}" 'BEGIN { exit !(a - b < 1 && b - a < 1) }' \
    || fail "the sizes $SIZE_DEFAULT and $SIZE_MAX, both too large, are drawn ${diameters[$SIZE_DEFAULT]} and ${diameters[$SIZE_MAX]} px"
# The clock as wide to the lamp as at size 80, within 2 %.
for asked in "$SIZE_MIN" "$SIZE_DEFAULT" "$SIZE_MAX"; do
    awk -v w="${widths[$asked]}" -v d="${diameters[$asked]}" -v w80="${widths[80]}" -v d80="${diameters[80]}" \
        'BEGIN { r = (w / d) / (w80 / d80); exit !(r > 0.98 && r < 1.02) }' \
        || fail "the clock is not in proportion to the lamp at size $asked: ${widths[$asked]} px wide to ${diameters[$asked]}," \
            "${widths[80]} px to ${diameters[80]} at size 80"
done

browser get control range && [[ $BROWSER_ANSWER =~ ^[0-9]+–[0-9]+\ min$ ]] || fail "the control page's range: $BROWSER_ANSWER"
RANGE=$BROWSER_ANSWER
browser click control start-stop || fail "no Start on the control page: $BROWSER_ANSWER"
wait_for_trace ' start$' 5 || fail "Start on the control page did not start the clock"
wait_for_trace 'clock 00 : 01$' 5 || fail "the clock did not run"
browser wait control startStop Stop 2 || fail "the control page does not offer Stop: $BROWSER_ANSWER"
browser wait view clock "00 : 01" 3 || fail "the view does not follow the running clock: $BROWSER_ANSWER"
browser click control start-stop || fail "no Stop on the control page: $BROWSER_ANSWER"
wait_for_trace ' stop$' 5 || fail "Stop on the control page did not stop the clock"
find_window "$APP_PID" '^Record Time$' 10
PROMPT_WID=$WID
# A tap while the prompt waits for the name runs nothing, as F1 would not (the line takes the clock
# when the prompt closes), and the page says why.
STARTS=$(grep -c ' start$' "$LECTERNLAMP_TRACE")
browser click control start-stop || fail "no Start on the control page under the prompt: $BROWSER_ANSWER"
browser wait control notice "The timer's window is waiting for an answer" 3 \
    || fail "the control page does not say why the tap did nothing: $BROWSER_ANSWER"
[ "$(grep -c ' start$' "$LECTERNLAMP_TRACE")" = "$STARTS" ] || fail "a tap under the name prompt started the clock"
xdotool windowfocus --sync "$PROMPT_WID"
wait_for_focus "$PROMPT_WID" || fail "the name prompt did not take the focus"
xdotool type --delay 20 "Guest"
xdotool key Return
browser wait control startStop Start 3 || fail "the control page does not offer Start again: $BROWSER_ANSWER"
# Overtime: a speech moved past its maximum and the grace (30 s) by + on the speaker view makes
# the pages flash red, lit and black in turn, until Stop.
browser get control range && [[ $BROWSER_ANSWER =~ ^[0-9]+–([0-9]+)\ min$ ]] || fail "the range: $BROWSER_ANSWER"
STEPS=$(((BASH_REMATCH[1] * 60 + 30) / 5 + 1))
# shellcheck disable=SC2034 # read in wait_until's condition
STARTS=$(grep -c ' start$' "$LECTERNLAMP_TRACE")
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_until '[ "$(grep -c " start\$" "$LECTERNLAMP_TRACE")" -gt "$STARTS" ]' 5 \
    || fail "F1 did not start the clock for the overtime (focus on $(xdotool getwindowfocus), main window $APP_WID)"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
VIEW_WID=$WID
xdotool windowfocus --sync "$VIEW_WID"
xdotool key --delay 5 --repeat "$STEPS" plus
browser wait view overtime true 5 || fail "the view page shows no overtime: $BROWSER_ANSWER"
browser get view animation && [ "$BROWSER_ANSWER" = overtime-flash ] || fail "the view does not flash: $BROWSER_ANSWER"
browser get control lampAnimation && [ "$BROWSER_ANSWER" = overtime-flash ] \
    || fail "the control page's lamp does not flash: $BROWSER_ANSWER"
browser wait view background "rgb(0, 0, 0)" 2 || fail "the view's red does not go dark: $BROWSER_ANSWER"
browser wait view background "rgb(255, 0, 0)" 2 || fail "the view's red does not light again: $BROWSER_ANSWER"
# The browser took the keyboard when the check read its pages: F1 on the view again.
xdotool windowfocus --sync "$VIEW_WID"
xdotool key F1
find_window "$APP_PID" '^Record Time$' 10
wait_for_focus "$WID" || fail "the name prompt did not take the focus"
xdotool key Escape
browser wait view overtime false 3 || fail "the view still flashes after Stop: $BROWSER_ANSWER"
xdotool windowfocus --sync "$VIEW_WID"
xdotool key F5
wait_until "! xdotool search --onlyvisible --name '^Lecternlamp speaker view\$' >/dev/null 2>&1" 5 \
    || fail "F5 did not close the speaker view"

click_control_in "$APP_WID" main T-Report
wait_for_trace ' report shown$' 5 || fail "T-Report did not show the report"
[[ $RANGE =~ ^([0-9]+)–([0-9]+) ]]
# shellcheck disable=SC2034 # read in wait_until's condition
RECORDED="^  Guest  -->  00 : 0[1-9]  \[${BASH_REMATCH[1]}/${BASH_REMATCH[2]}\]\$"
wait_until 'report_has_speech "$RECORDED"' 5 || fail "the report lacks the speech in $RANGE: $(a11y texts)"
# The report is a modal window, under which the phone's taps run nothing as the keys do not: closed.
[ "$(a11y press Close)" = pressed ] || fail "no Close on the report"
wait_until '! report_has_speech "$RECORDED"' 5 || fail "the report did not close"

# A phone: the view fills the screen and its clock (the widest it gets) fits, upright and on its side.
for way in portrait landscape; do
    browser phone view "$way" || fail "no phone emulation: $BROWSER_ANSWER"
    echo "phone $way: $BROWSER_ANSWER"
    [[ $BROWSER_ANSWER == '{"fits": true,'* ]] || fail "the view does not fit a phone held $way"
    browser screenshot view "$E2E_TMP/phone-$way.png"
done

# Reset, Next range and Count-down, as F2, F4 and F3.
browser click control reset || fail "no Reset on the control page: $BROWSER_ANSWER"
browser wait view clock "00 : 00" 3 || fail "Reset on the control page did not reset the clock: $BROWSER_ANSWER"
browser click control next-range || fail "no Next range on the control page: $BROWSER_ANSWER"
browser waitnot control range "$RANGE" 3 || fail "Next range left the range at $RANGE"

browser click control countdown || fail "no Count-down on the control page: $BROWSER_ANSWER"
wait_for_trace 'clock 10$' 3 || fail "Count-down on the control page did not count down"
browser wait view clock 9 3 || fail "the view does not follow the count-down: $BROWSER_ANSWER"

browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the pages logged errors: $BROWSER_ANSWER"

# Stop sharing: nothing listens, and every page says it has no connection, the lamp's colour gone.
a11y press "Stop sharing" >/dev/null
wait_until '[ -z "$(listening)" ]' 5 || fail "the program still listens after Stop sharing: $(listening)"
for page in view control overlay; do
    browser wait "$page" link lost 3 || fail "the $page page did not lose its link: $BROWSER_ANSWER"
done
browser get view background && [ "$BROWSER_ANSWER" = "$NO_LINK_GREY" ] || fail "the view without a link is $BROWSER_ANSWER"
browser get view status && [ "$BROWSER_ANSWER" = "No connection" ] || fail "the view without a link says '$BROWSER_ANSWER'"
browser get control commandsEnabled && [ "$BROWSER_ANSWER" = false ] || fail "the control page's buttons work without a link"
browser get overlay lamp && [ "$BROWSER_ANSWER" != "$lit" ] || fail "the overlay still shows the lit lamp"
browser phone view portrait && [[ $BROWSER_ANSWER == '{"fits": true,'* ]] \
    || fail "'No connection' does not fit a phone's screen: $BROWSER_ANSWER"
stop_browser
echo "PASS: lectern page on port $PORT; view, control and overlay through the veth pair"
