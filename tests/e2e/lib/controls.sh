# shellcheck shell=bash
# The program's controls found by name. Through AT-SPI (start_accessibility first): click_named,
# click_control and press. Where AT-SPI is absent (Wine, or a check with no accessibility bus):
# control_centre and the clicks on it, from the one table of the controls' rectangles,
# controls.tsv beside this file.

E2E_CONTROLS="$E2E_LIB/controls.tsv"

# Prints "X Y W H" of control $2 of window $1 (main, about, report, ...) in that window's client
# area, from controls.tsv; fails if the table has no such control.
control_rect() {
    local rect
    rect=$(awk -F'\t' -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3, $4, $5, $6; exit }' "$E2E_CONTROLS")
    [ -n "$rect" ] || fail "controls.tsv has no control '$2' of the $1 window"
    echo "$rect"
}

# Prints "X Y", the point of window $1's client area where a click reaches its control $2: the
# control's middle, or the point that controls.tsv gives within it.
control_centre() {
    local spot
    spot=$(awk -F'\t' -v w="$1" -v n="$2" '$1 == w && $2 == n {
        if ($7 != "") { split($7, d, " "); print $3 + d[1], $4 + d[2] }
        else print $3 + int($5 / 2), $4 + int($6 / 2)
        exit }' "$E2E_CONTROLS")
    [ -n "$spot" ] || fail "controls.tsv has no control '$2' of the $1 window"
    echo "$spot"
}

# Clicks client point ($1, $2) of a window whose client area stands at screen point ($3, $4).
click_at() { xdotool mousemove --sync $(($3 + $1)) $(($4 + $2)) click 1; }

# Clicks control $4 of window kind $3 (see control_centre) of the window whose client area stands
# at screen point ($1, $2), as it stood when read.
click_control_at() {
    local spot
    spot=$(control_centre "$3" "$4")
    click_at "${spot% *}" "${spot#* }" "$1" "$2"
}

# Clicks control $3 of window kind $2 (see control_centre) in window $1 where it is now.
click_control_in() {
    local spot
    spot=$(control_centre "$2" "$3")
    click_in "$1" "${spot% *}" "${spot#* }"
}

# Clicks the middle of the program's control of accessible role $1 and name $2, waiting up to 10 s
# for the accessibility bus to show it.
click_control() {
    local x y w h place=""
    wait_until "place=\$(a11y place $(printf '%q %q' "$1" "$2") 2>/dev/null) && [ -n \"\$place\" ]" 10 ||
        fail "no $1 '$2' on the accessibility bus"
    read -r x y w h <<<"$place"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}

# Clicks the left button $3 times (default once) at screen point ($1, $2). xdotool's
# mousemove --sync waits for the pointer to move, some 15 s when it is there already: it is moved
# only if it is not.
click_point() {
    # shellcheck disable=SC2034 # eval sets all of xdotool's --shell names; local keeps them from leaking
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
    xdotool click --repeat "${3:-1}" --delay 80 1
}

# Clicks the middle of the program's control of accessible role $1 and name $2.
click_named() {
    local x y w h
    read -r x y w h < <(a11y place "$1" "$2") || fail "${ROUND:+$ROUND: }no $1 '$2' on the accessibility bus"
    click_point $((x + w / 2)) $((y + h / 2))
}

# Presses the enabled control named $1 through its AT-SPI action; fails if there is none.
press() { [ "$(a11y press "$1")" = pressed ] || fail "no enabled control '$1' to press"; }
