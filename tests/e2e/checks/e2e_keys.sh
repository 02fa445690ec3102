#!/usr/bin/env bash
# The function keys on the real program, the clock read back through the accessibility bus.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
start_accessibility
start_app
xdotool windowfocus --sync "$APP_WID"
wait_for_a11y clock "00 : 00" 10 || fail "the clock cannot be read back"
wait_for_a11y lamps "idle idle idle" 5 || fail "lamps not idle at start"

xdotool key F1
wait_for_a11y lamps "armed armed armed" 3 || fail "F1 did not start the clock"
# Each second as the trace has it (reading through the bus can take longer than a second on a
# busy machine), then the bus reads the clock as it counts.
wait_for_trace 'clock 00 : 01$' 3 || fail "the clock did not show 00 : 01 a second after F1"
wait_for_trace 'clock 00 : 02$' 3 || fail "the clock did not count on"
[[ "$(a11y clock)" =~ ^00\ :\ 0[2-9]$ ]] || fail "the accessibility bus reads the clock as '$(a11y clock)'"

# The armed lamps: hatch lines of the dark colour on the panel's black.
window_origin
screenshot "$E2E_TMP/armed.png"
hatch=$(/usr/bin/convert "$E2E_TMP/armed.png" -crop 40x40+$((WIN_X + 102))+$((WIN_Y + 138)) +repage \
    -format '%c' histogram:info: | grep -cE '#000000|#008000')
[ "$hatch" = 2 ] || fail "the green lamp does not look armed"

xdotool key F1
wait_for_a11y lamps "idle idle idle" 3 || fail "F1 did not stop the clock"
frozen=$(a11y clock)
# That the clock stays is the thing tested: it would have counted on within the second.
sleep 1.2
[ "$(a11y clock)" = "$frozen" ] || fail "the clock went on after the second F1"

xdotool key F2
wait_for_a11y clock "00 : 00" 3 || fail "F2 did not reset the clock text"

xdotool key F3
wait_for_trace 'clock 10$' 3 || fail "F3 did not show 10 a second later"
wait_for_trace 'clock 9$' 3 || fail "the count-down did not go on"
[[ "$(a11y clock)" =~ ^[0-9]$ ]] || fail "the accessibility bus reads the count-down as '$(a11y clock)'"
echo "keys: F1 started and stopped the clock, F2 reset it, F3 counted down"
