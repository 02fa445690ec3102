# Conditions on the program's windows that the end-to-end checks wait for (source after lib.sh).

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
