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

# Prints a digest of the screen's rectangle $1 (WxH+X+Y), to tell when what it shows changes.
region_digest() { /usr/bin/import -window root -crop "$1" +repage rgb:- | md5sum | cut -d' ' -f1; }
