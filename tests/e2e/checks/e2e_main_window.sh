#!/usr/bin/env bash
# The real program under Xvfb: the main window's colours at known pixels, at the design size and
# again after the window is widened by half. Set E2E_SHOTS to a folder to keep the screenshots.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
start_app
window_origin
eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
[ "$WIDTH" = 902 ] && [ "$HEIGHT" = 509 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 902x509"
# Centred on the 1280 x 1024 screen.
[ "$WIN_X" = 189 ] && [ "$WIN_Y" = 257 ] || fail "window at $WIN_X,$WIN_Y, expected centred at 189,257"

check_window() { # $1 screenshot, $2 width ratio: lamp centres and panels follow the re-layout
    local shot=$1 x y
    read -r x y < <(at 7 7);                    expect_pixel "$shot" "$x" "$y" 0,0,0 "black lamp panel"
    read -r x y < <(at "$LAMP1" 158);           expect_pixel "$shot" "$x" "$y" 0,128,0 "idle green lamp"
    read -r x y < <(at "$LAMP2" 158);           expect_pixel "$shot" "$x" "$y" 128,128,0 "idle yellow lamp"
    read -r x y < <(at "$LAMP3" 158);           expect_pixel "$shot" "$x" "$y" 128,0,0 "idle red lamp"
    read -r x y < <(at 12 482);                 expect_pixel "$shot" "$x" "$y" 0,0,128 "navy clock panel"
    read -r x y < <(at "$RANGE_X" 372);         expect_pixel "$shot" "$x" "$y" 239,239,239 "range panel face"
    local yellow
    yellow=$(count_colour "$shot" yellow "$CLOCK_W"x170+$((WIN_X + 3))+$((WIN_Y + 323)))
    [ "$yellow" -gt 3000 ] || fail "the clock's yellow digits: only $yellow yellow pixels"
}

screenshot "$E2E_TMP/design.png"
LAMP1=122 LAMP2=350 LAMP3=578 RANGE_X=720 CLOCK_W=695
check_window "$E2E_TMP/design.png"

# Half as wide again: 902 -> 1353. Lefts and widths x 1.5, rounding half to even.
xdotool windowsize --sync "$APP_WID" 1353 509
# Repainted at the new size once the red lamp shows where the range panel was.
wait_for_pixel $((WIN_X + 867)) $((WIN_Y + 158)) 128,0,0 "$E2E_TMP/wide.png" || fail "the window was not repainted at 1353 x 509"
# Shape1 0 + 362/2, Shape2 342 + 181, Shape3 684 + 181; Panel3 at 1070.
LAMP1=183 LAMP2=525 LAMP3=867 RANGE_X=1077 CLOCK_W=1043
check_window "$E2E_TMP/wide.png"

if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    /usr/bin/convert "$E2E_TMP/design.png" -crop 902x509+$WIN_X+$WIN_Y +repage "$E2E_SHOTS/main-window.png"
    /usr/bin/convert "$E2E_TMP/wide.png" -crop 1353x509+$WIN_X+$WIN_Y +repage "$E2E_SHOTS/main-window-wide.png"
fi
echo "main window: colours right at the design size and widened by half"
