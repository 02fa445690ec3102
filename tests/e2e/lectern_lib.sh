# What the lectern page's browser checks share (source after lib.sh and window_lib.sh): sharing
# the timer with F6 and the lamp that the pages show.

LIT="rgb(0, 255, 0)" # the green lamp's colour on the screen (e2e_cues.sh)
NO_LINK=3            # seconds within which a page must say it has no link
BACK=6               # seconds within which a page must be back once the program can be reached

# Opens the lectern page window with F6 and sets VIEW_URL and CONTROL_URL to its view and control
# addresses, the host part replaced by the veth pair's address of this machine (start_netns).
share() {
    xdotool windowfocus --sync "$APP_WID"
    xdotool key F6
    find_window "$APP_PID" '^Lecternlamp lectern page$' 10
    xdotool windowmove --sync "$WID" 1000 0
    local addresses
    wait_until 'addresses=$(a11y lectern 2>/dev/null) && [[ $addresses == "view http"* ]]' 10 \
        || fail "the lectern page window shows no view address"
    on_veth() { sed -E "s|^http://[^/]+:|http://$LECTERN_HOST_ADDRESS:|"; }
    VIEW_URL=$(awk '$1 == "view" { print $2 }' <<<"$addresses" | on_veth)
    CONTROL_URL=$(awk '$1 == "control" { print $2 }' <<<"$addresses" | on_veth)
}

# The lamp test on the green lamp, and the pages $@ taking its colour.
light_green() {
    lamp_test 122 158 1k
    browser waitall background "$LIT" 3 "$@" || fail "the pages did not turn green: $BROWSER_ANSWER"
}
