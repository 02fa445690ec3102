# shellcheck shell=bash
# Conditions on the program's windows that the end-to-end checks wait for, and what they read of
# the windows: colours counted, the clock's digest, sizes and places, windows shown since a moment.

# Waits up to $2 seconds (default 10) until window $1 has the keyboard focus: a window the program
# has shown and activated takes the keys sent after that, in order.
wait_for_focus() {
    wait_until "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = '$1' ]" "${2:-10}"
}

# Waits up to $5 seconds (default 10) until screen pixel ($1, $2) is colour $3 ("R,G,B"), taking
# a screenshot into $4 each time: the program has painted what the pixel shows.
wait_for_pixel() {
    wait_until "screenshot '$4' && [ \"\$(pixel '$4' $1 $2)\" = '$3' ]" "${5:-10}"
}

# Prints a digest of the rectangle $1 (WxH+X+Y) of image $2, or of the screen without $2, to tell
# when what it shows changes.
region_digest() {
    if [ -n "${2:-}" ]; then
        /usr/bin/convert "$2" -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
    else
        /usr/bin/import -window root png:- | /usr/bin/convert - -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
    fi
}

# Prints the screen point of client point ($1, $2) of the window whose client area stands at
# ($3, $4) on the screen: by default the main window's (WIN_X, WIN_Y: window_origin).
at() { echo $((${3:-$WIN_X} + $1)) $((${4:-$WIN_Y} + $2)); }

# Prints how many pixels of colour $2 (an ImageMagick colour) the rectangle $3 (WxH+X+Y) of image
# $1 holds.
count_colour() {
    /usr/bin/convert "$1" -crop "$3" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Prints a digest of the main window's clock panel (its digits' area), the client at screen point
# ($1, $2): it changes when the clock does.
clock_digest() { region_digest "695x170+$(($1 + 3))+$(($2 + 323))"; }

# Prints "X Y WIDTH HEIGHT" of window $1 on the screen, as xdotool gives them.
window_place() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}

# Prints "WIDTHxHEIGHT" of window $1.
window_size() {
    local w h
    read -r _ _ w h < <(window_place "$1")
    echo "${w}x${h}"
}

# Prints window $1's client area on the screen as xwininfo has it, "WxH+X+Y".
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /Width:/ { w = $NF } /Height:/ { h = $NF } END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# Prints the first shown window $1 x $2 in size: of the program's own, or, given a title $3 (an
# extended regular expression), of any program's titled so (a dialog that another process draws).
window_of_size() {
    local wid w h found
    if [ -n "${3:-}" ]; then
        found=$(xdotool search --onlyvisible --name "$3" 2>/dev/null) || true
    else
        found=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '' 2>/dev/null) || true
    fi
    for wid in $found; do
        read -r _ _ w h < <(window_place "$wid")
        if [ "$w" = "$1" ] && [ "$h" = "$2" ]; then
            echo "$wid"
            return
        fi
    done
}

# Prints the first shown window titled $1 (an extended regular expression) other than the main
# window and the windows $2... (IDs; an empty one stands for none).
visible_window() {
    local title=$1 others=(-e "$APP_WID") wid
    shift
    for wid in "$@"; do others+=(-e "${wid:-none}"); done
    xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -vxF "${others[@]}" | head -n1
}

# Notes the windows shown now (remember_windows), so that new_window finds the first window
# titled $1 (an extended regular expression) shown since.
remember_windows() { xdotool search --onlyvisible --name '' >"$E2E_TMP/known" 2>/dev/null || true; }
new_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF -f "$E2E_TMP/known" | head -n1; }

# Gives the speaker view (VIEW_WID) the keyboard and sends it key $1.
key_to_view() {
    xdotool windowactivate --sync "$VIEW_WID" >/dev/null 2>&1 || xdotool windowfocus --sync "$VIEW_WID"
    xdotool key "$1"
}
