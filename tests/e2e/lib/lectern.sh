# shellcheck shell=bash
# What the lectern page's checks share: sharing the timer with F6, its addresses moved to another
# host, what the program listens on, the lamp that the pages show and its colour as CSS gives it.

LIT="rgb(0, 255, 0)" # the green lamp's colour on the screen (e2e_cues.sh)
# shellcheck disable=SC2034 # read by the scripts that source this file
NO_LINK=3            # seconds within which a page must say it has no link
# shellcheck disable=SC2034 # read by the scripts that source this file
BACK=6               # seconds within which a page must be back once the program can be reached

# Address $1 with its host part replaced by $2.
on_host() { sed -E "s|^http://[^/]+:|http://$2:|" <<<"$1"; }

# The addresses on standard input, their host part replaced by the veth pair's address of this
# machine (start_netns).
on_veth() { sed -E "s|^http://[^/]+:|http://$LECTERN_HOST_ADDRESS:|"; }

# Prints the addresses the program listens on over TCP, one a line; none before F6.
listening() { ss -ltnpH | awk -v pid="pid=$APP_PID," 'index($0, pid) { print $4 }'; }

# Prints pixel ($1, $2) of image $3 as CSS writes a colour: "rgb(R, G, B)".
css_pixel() { echo "rgb($(pixel "$3" "$1" "$2" | sed 's/,/, /g'))"; }

# Whether the report window, as AT-SPI reads it, has a line matching the extended regular
# expression $1.
report_has_speech() { a11y texts | grep -qE "$1"; }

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
    # shellcheck disable=SC2034 # read by the scripts that source this file
    VIEW_URL=$(awk '$1 == "view" { print $2 }' <<<"$addresses" | on_veth)
    # shellcheck disable=SC2034 # read by the scripts that source this file
    CONTROL_URL=$(awk '$1 == "control" { print $2 }' <<<"$addresses" | on_veth)
}

# The lamp test on the green lamp, and the pages $@ taking its colour.
light_green() {
    lamp_test 122 158 1k
    browser waitall background "$LIT" 3 "$@" || fail "the pages did not turn green: $BROWSER_ANSWER"
}
