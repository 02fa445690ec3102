#!/usr/bin/env bash
# The real program's window shrunk to a few pixels and enlarged again, at once and in steps: it
# goes on, and the function keys still time a speech. (By the re-layout rule, controls that
# shrank to nothing stay nothing.)
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
# The program tells its window's size through the accessibility bus once it has handled a resize.
start_accessibility
start_app

for size in "3 3" "902 509" "1 1" "1280 1024" "2 509" "902 2" "451 254" "225 127" "112 63" "56 31" "28 15" \
    "14 7" "7 3" "14 7" "28 15" "56 31" "112 63" "225 127" "451 254" "902 509"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$APP_WID" $size
    wait_until "xdotool getwindowgeometry \"\$APP_WID\" | grep -q 'Geometry: ${size/ /x}\$'" 5 \
        || fail "the window did not take the size $size"
    wait_for_a11y size "${size/ /x}" 10 || fail "the program did not take the size $size"
    alive
done
eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
[ "$WIDTH" = 902 ] && [ "$HEIGHT" = 509 ] || fail "window is ${WIDTH}x${HEIGHT} after the resizes, expected 902x509"

# And it still times: F1 starts the clock, which counts; F1 stops it; F2 resets it.
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_for_trace 'clock 00 : 02' 10 || fail "F1 did not start the clock after the resizes"
# shellcheck disable=SC2034 # read in wait_until's condition
idle_before=$(grep -c 'Green lamp idle$' "$LECTERNLAMP_TRACE" || true)
xdotool key F1
wait_until '[ "$(grep -c "Green lamp idle$" "$LECTERNLAMP_TRACE")" -gt "$idle_before" ]' 5 \
    || fail "F1 did not stop the clock after the resizes"
xdotool key F2
wait_for_trace 'clock 00 : 00' 5 || fail "F2 did not reset the clock after the resizes"
alive
grep -qiE 'AddressSanitizer|runtime error' "$E2E_TMP/app.log" && fail "the sanitizers reported: $(cat "$E2E_TMP/app.log")"
echo "PASS: shrunk to a pixel and enlarged again, the window still times a speech by its keys"
