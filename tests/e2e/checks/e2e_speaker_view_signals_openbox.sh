#!/usr/bin/env bash
# The speaker view's options under a window manager (openbox), as a 640 × 360 window on one
# monitor: N on it writes the signal's name beside a circle above the clock at green (read in the
# rendered pixels; AT-SPI still reads the signal alone), and its menu's "Keep above other windows"
# has the window manager keep it above the main window (_NET_WM_STATE_ABOVE), in place, until T
# on the view lets it go.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

above() { xprop -id "$VIEW_WID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Whether window $1 is stacked above window $2, as the window manager lists them (bottom first).
stacked_above() {
    local id n=0 pa=0 pb=0
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        n=$((n + 1))
        [ $((id)) = $(($1)) ] && pa=$n
        [ $((id)) = $(($2)) ] && pb=$n
    done
    [ $pa -gt 0 ] && [ $pb -gt 0 ] && [ $pa -gt $pb ]
}
# Whether the view's menu is shown below and right of the click at ($1, $2): its pixels there are
# no longer the view's green (AT-SPI does not list a popup menu's items).
menu_shown() {
    screenshot "$E2E_TMP/menu.png" && [ "$(pixel "$E2E_TMP/menu.png" $(($1 + 20)) $(($2 + 8)))" != 0,255,0 ]
}
# The black pixels of the band above the clock in screenshot $1 (the view's top 100 rows but the
# window's edge), as "x y" lines in screen coordinates.
band_ink() {
    /usr/bin/convert "$1" -crop "$((VW - 10))x95+$((VX + 5))+$((VY + 5))" +repage txt:- |
        awk -v ox=$((VX + 5)) -v oy=$((VY + 5)) -F'[,: ]+' '/#000000/ { print $1 + ox, $2 + oy }'
}

start_xvfb
start_accessibility
start_wm openbox
start_app
window_origin
xdotool windowactivate --sync "$APP_WID"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
VIEW_WID=$WID
wait_until "xprop -id $VIEW_WID WM_STATE 2>/dev/null | grep -q 'window state: Normal'" 10 \
    || fail "openbox did not take the speaker view in"
wait_until '[ "$(geometry_of "$VIEW_WID" | cut -d+ -f1)" = 640x360 ]' 10 \
    || fail "on one monitor the view is not a 640x360 window: $(geometry_of "$VIEW_WID")"
IFS=x+ read -r VW VH VX VY <<<"$(geometry_of "$VIEW_WID")"

# Green with the lamp test: nothing above the clock until N.
lamp_test 122 158 1k
wait_for_pixel $((VX + 5)) $((VY + 5)) 0,255,0 "$E2E_TMP/green.png" 5 \
    || fail "the view did not turn green: $(pixel "$E2E_TMP/green.png" $((VX + 5)) $((VY + 5)))"
[ "$(band_ink "$E2E_TMP/green.png" | wc -l)" = 0 ] || fail "the view shows a mark before it was asked for"
key_to_view n
wait_until 'screenshot "$E2E_TMP/marks.png" && [ "$(band_ink "$E2E_TMP/marks.png" | wc -l)" -gt 500 ]' 10 \
    || fail "N on the view drew no name and shape above the clock ($(band_ink "$E2E_TMP/marks.png" | wc -l) black pixels)"
# The shape is the leftmost ink: a circle, its square's corners green and its middle black.
read -r sx sy ss <<<"$(band_ink "$E2E_TMP/marks.png" | awk '
    NR == 1 || $1 < minx { minx = $1 } { x[NR] = $1; y[NR] = $2 }
    END { for (i = 1; i <= NR; i++) if (x[i] < minx + 40) { if (!top || y[i] < top) top = y[i]; if (y[i] > bottom) bottom = y[i] }
          print minx, top, bottom - top + 1 }')"
[ "$ss" -ge 30 ] || fail "the shape is only $ss pixels high"
in=$((ss / 10))
expect_pixel "$E2E_TMP/marks.png" $((sx + ss / 2)) $((sy + ss / 2)) 0,0,0 "the circle's middle"
expect_pixel "$E2E_TMP/marks.png" $((sx + in)) $((sy + in)) 0,255,0 "the circle's square, top left"
expect_pixel "$E2E_TMP/marks.png" $((sx + in)) $((sy + ss - 1 - in)) 0,255,0 "the circle's square, bottom left"
beside=$(band_ink "$E2E_TMP/marks.png" | awk -v from=$((sx + ss + ss / 4)) '$1 >= from' | wc -l)
[ "$beside" -gt 100 ] || fail "no name beside the circle ($beside black pixels)"
# The README's picture: the three signals side by side, each with its name and shape.
if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    /usr/bin/convert "$E2E_TMP/marks.png" -crop "${VW}x${VH}+${VX}+${VY}" +repage "$E2E_TMP/shot-green.png"
    for lamp in "350 2k yellow 255,255,0" "578 klaxon red 255,0,0"; do
        read -r x cue name rgb <<<"$lamp"
        lamp_test "$x" 158 "$cue"
        # The click raised the main window over the view's lower part.
        xdotool windowactivate --sync "$VIEW_WID" >/dev/null 2>&1 || true
        wait_for_pixel $((VX + 5)) $((VY + 5)) "$rgb" "$E2E_TMP/$name.png" 5 || fail "the view did not turn $name"
        /usr/bin/convert "$E2E_TMP/$name.png" -crop "${VW}x${VH}+${VX}+${VY}" +repage "$E2E_TMP/shot-$name.png"
    done
    /usr/bin/convert "$E2E_TMP"/shot-{green,yellow,red}.png -bordercolor white -border 4 +append +repage \
        "$E2E_SHOTS/speaker-view-shapes.png"
    lamp_test 122 158 1k
    wait_for_pixel $((VX + 5)) $((VY + 5)) 0,255,0 "$E2E_TMP/green.png" 5 || fail "the view did not turn green again"
fi
wait_for_a11y speaker "00 : 00 green" 5 || fail "the view's signal reads wrong with its mark: $(a11y speaker)"
echo "openbox: N drew a circle of ${ss} pixels and the name ($beside pixels) above the green view's clock"

# Kept above from the view's menu (its item's mnemonic): the window manager knows, the window stays.
place=$(geometry_of "$VIEW_WID")
# Clear of the mark and of the main window, which may overlap the view's lower part.
xdotool windowactivate --sync "$VIEW_WID" >/dev/null 2>&1 || true
xdotool mousemove --sync $((VX + 40)) $((VY + 40)) click 3
wait_until "menu_shown $((VX + 40)) $((VY + 40))" 10 \
    || fail "a right-click on the view opened no menu"
xdotool key a
wait_until above 10 || fail "the menu's item did not keep the view above: $(xprop -id "$VIEW_WID" _NET_WM_STATE)"
# The same window: a meeting program sharing it keeps it.
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
[ "$WID" = "$VIEW_WID" ] || fail "kept above, the view is a new window $WID (was $VIEW_WID)"
wait_until 'above && [ "$(geometry_of "$VIEW_WID")" = "$place" ]' 10 \
    || fail "kept above, the view moved from $place to $(geometry_of "$VIEW_WID")"

# The main window moved over the view and activated: the view stays on top of it.
xdotool windowmove --sync "$APP_WID" "$VX" "$VY"
xdotool windowactivate --sync "$APP_WID"
wait_for_focus "$APP_WID" 5 || fail "the main window did not take the keyboard"
wait_until 'stacked_above "$VIEW_WID" "$APP_WID"' 5 || fail "the activated main window went above the kept-above view"
wait_for_pixel $((VX + 5)) $((VY + 5)) 0,255,0 "$E2E_TMP/over.png" 5 \
    || fail "the main window covers the kept-above view: $(pixel "$E2E_TMP/over.png" $((VX + 5)) $((VY + 5)))"
echo "openbox: _NET_WM_STATE_ABOVE on the view at $place; the activated main window over it stayed beneath"

# T lets it go: the main window activated again comes over it.
key_to_view t
wait_until '! above' 10 || fail "T did not let the view go: $(xprop -id "$VIEW_WID" _NET_WM_STATE)"
wait_until '[ "$(geometry_of "$VIEW_WID")" = "$place" ]' 10 \
    || fail "let go, the view moved from $place to $(geometry_of "$VIEW_WID")"
xdotool windowactivate --sync "$APP_WID"
wait_until 'stacked_above "$APP_WID" "$VIEW_WID"' 5 || fail "the main window stays beneath the view let go"
wait_until 'screenshot "$E2E_TMP/under.png" && [ "$(pixel "$E2E_TMP/under.png" $((VX + 5)) $((VY + 5)))" != 0,255,0 ]' 5 \
    || fail "the main window does not cover the view let go"
echo "openbox: T let the view go in place; the activated main window came over it"
