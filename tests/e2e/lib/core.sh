# shellcheck shell=bash
# Shared helpers of the end-to-end checks: a private X server, sound server, accessibility bus and
# print server for each check, the program started with its trace (session.sh), screenshots,
# pixels and lamps. lib/e2e.sh sources it; it cleans up everything it started, by PID, when the
# check ends.
set -euo pipefail

# shellcheck disable=SC2034 # read by start_app (session.sh)
APP="${1:?usage: $0 path/to/lecternlamp}"
source "$E2E_LIB/session.sh"
# Where the check's own PDF printer (start_cups) writes its jobs.
E2E_PDF_DIR="$E2E_TMP/pdf"

# Records the null sink's monitor as raw signed 16-bit mono at 48 kHz into $1 until stopped.
start_recording() {
    parec -d nullsink.monitor --latency-msec=20 --raw --format=s16le --rate=48000 --channels=1 >"$1" &
    E2E_PIDS+=($!)
    # shellcheck disable=SC2034 # read by the scripts that source this file
    E2E_RECORDER_PID=$!
}

# Fails unless the program still runs, with the end of its log.
alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(tail -n 5 "$E2E_TMP/app.log")"; }

# Runs the check "$@" in a subshell, so that its fail ends only it, and counts it in FAILED if it
# fails: a check that goes through every case and fails at the end if any failed.
expect() { ("$@") || FAILED=$((FAILED + 1)); }

# Takes a screenshot of the whole screen into $1.
screenshot() { /usr/bin/import -window root "$1"; }

# Prints "R,G,B" of pixel ($2, $3) of image $1.
pixel() {
    /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Fails unless pixel ($2, $3) of image $1 is the colour $4 ("R,G,B"); $5 names what is checked.
expect_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) is $got, expected $4"
}

# How many lines of the trace match the basic regular expression $1.
trace_count() { grep -c "$1" "$LECTERNLAMP_TRACE" || true; }

# How many cues named $1 (1k, 2k, klaxon) the trace shows started.
cues_started() { grep -c " cue $1\$" "$LECTERNLAMP_TRACE" || true; }

# Right-clicks the lamp at client ($1, $2) of the main window (window_origin first) and waits
# for its cue $3 to be started.
lamp_test() {
    local before
    before=$(cues_started "$3")
    xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click 3
    wait_until "[ \$(cues_started $3) -gt $before ]" 5 || fail "right-clicking the lamp at ($1, $2) started no $3 cue"
}

# A session bus and the accessibility bus, so that the program's controls can be read back
# through AT-SPI (tests/e2e/helpers/a11y.py); the program is told to register with them.
start_accessibility() {
    eval "$(dbus-launch --sh-syntax)"
    E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The program looks for the accessibility bus once, as it starts.
    wait_until a11y_bus_answers 10 || fail "the accessibility bus did not start: $(cat "$E2E_TMP/atspi.log")"
}

# Whether the session bus names the accessibility bus and that bus answers.
a11y_bus_answers() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null) || return 1
    address=${address//[[:space:]]/}
    [ -n "$address" ] && dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# Prints what AT-SPI reads of the running program: see tests/e2e/helpers/a11y.py.
a11y() { /usr/bin/python3 "$E2E_HELPERS/a11y.py" "$@"; }

# Waits up to $3 seconds until a11y "$1" prints exactly "$2".
wait_for_a11y() {
    local deadline=$((SECONDS + ${3:-10})) got=""
    while [ $SECONDS -lt $deadline ]; do
        got=$(a11y "$1" 2>/dev/null || true)
        [ "$got" = "$2" ] && return 0
        sleep 0.1
    done
    echo "a11y $1: '$got', expected '$2'" >&2
    return 1
}

# A cups-pdf instance of the check's own: the device URI cups-pdf:/NAME makes cups-pdf read
# /etc/cups/cups-pdf-NAME.conf, whose Out sets the folder (otherwise ~/PDF of the user that the
# user database names, whatever $HOME says). Sets CUPS_PDF_INSTANCE to NAME; the file goes at the
# end of the check.
cups_pdf_instance() {
    CUPS_PDF_INSTANCE="lecternlamp${E2E_TMP##*.}"
    local conf="/etc/cups/cups-pdf-$CUPS_PDF_INSTANCE.conf"
    if [ ! -f "$conf" ]; then
        mkdir -p "$E2E_PDF_DIR" "$E2E_TMP/cups/pdf-log"
        E2E_FILES+=("$conf")
        printf 'Out %s\nLog %s\n' "$E2E_PDF_DIR" "$E2E_TMP/cups/pdf-log" >"$conf"
    fi
}

# A CUPS server of this check's own, listening on a socket under $E2E_TMP, with a PDF printer
# "PDF" (cups-pdf) as its default; exports CUPS_SERVER so that the program and the CUPS tools
# talk to it. The printer writes each job as a PDF into the check's own folder E2E_PDF_DIR, so
# that checks running side by side never see each other's jobs; the PDFs' fonts are Type 3, so
# check the pages as images (pdftoppm) or count them (pdfinfo). Called again, it starts the
# server again with the same printer and folder.
start_cups() {
    local root="$E2E_TMP/cups"
    mkdir -p "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/ppd"
    # The filters run as lp and must reach the spooled job.
    chmod 711 "$E2E_TMP" "$root"
    cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup root
CONF
    cat >"$root/cupsd.conf" <<CONF
LogLevel warn
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
    E2E_PIDS+=($!)
    export CUPS_SERVER="$root/cups.sock"
    unset PRINTER LPDEST
    # lpstat -r answers 0 whether or not the scheduler runs: read what it says.
    wait_until '[ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]' 15 || fail "cupsd did not start: $(cat "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null)"
    cups_pdf_instance
    # lpadmin warns on every use that printer drivers are deprecated: keep that in the log.
    lpadmin -p PDF -v "cups-pdf:/$CUPS_PDF_INSTANCE" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>>"$root/log/lpadmin" \
        || fail "lpadmin could not add the PDF printer: $(cat "$root/log/lpadmin")"
    lpadmin -d PDF 2>>"$root/log/lpadmin" || fail "lpadmin could not make PDF the default: $(cat "$root/log/lpadmin")"
    wait_until '[ "$(lpstat -d 2>/dev/null)" = "system default destination: PDF" ]' 10 || fail "PDF is not the default"
}

# Waits up to $1 seconds (default 30) until the PDF printer has finished its jobs and written a
# PDF; sets PDF to the newest in E2E_PDF_DIR. A job leaves the queue once its PDF is complete.
wait_for_pdf() {
    wait_until 'PDF=$(ls -t "$E2E_PDF_DIR"/*.pdf 2>/dev/null | head -n1); [ -n "$PDF" ] && [ -z "$(lpstat -o 2>/dev/null)" ]' \
        "${1:-30}"
}

# A network namespace of the check's own joined to this machine by a veth pair, addresses on both
# ends: this machine's end has LECTERN_HOST_ADDRESS, the namespace's LECTERN_CLIENT_ADDRESS, and the
# namespace has no other way out, so that a client run in it (ip netns exec "$LECTERN_NETNS")
# reaches the program only through LECTERN_HOST_ADDRESS, as another device on the room's network
# does. Called again with a name ($1, e.g. NEIGHBOUR), it makes one more device the same way, on a
# pair and a /30 of its own, in NEIGHBOUR_NETNS, NEIGHBOUR_HOST_ADDRESS and NEIGHBOUR_CLIENT_ADDRESS.
# The namespaces and the pairs go when the check ends, after what it started.
E2E_NETNS_MADE=()
start_netns() {
    local prefix=${1:-LECTERN} n=${#E2E_NETNS_MADE[@]} subnet=$(($$ % 250))
    # A /30 that no route of this machine uses yet (an earlier namespace's included).
    while [ -n "$(ip -4 route show "10.231.$subnet.0/30")" ]; do subnet=$(((subnet + 1) % 250)); done
    local netns="lectern-e2e-$$" host_end="lh$$" client_end="lc$$"
    [ "$n" -eq 0 ] || { netns+="-$n"; host_end+="n$n"; client_end+="n$n"; }
    printf -v "${prefix}_NETNS" %s "$netns"
    printf -v "${prefix}_HOST_ADDRESS" %s "10.231.$subnet.1"
    printf -v "${prefix}_CLIENT_ADDRESS" %s "10.231.$subnet.2"
    ip netns add "$netns" || fail "could not add a network namespace"
    E2E_NETNS_MADE+=("$netns")
    trap 'e2e_cleanup; for netns in "${E2E_NETNS_MADE[@]}"; do ip netns del "$netns" 2>/dev/null || true; done' EXIT
    ip link add "$host_end" type veth peer name "$client_end"
    ip link set "$client_end" netns "$netns"
    ip addr add "10.231.$subnet.1/30" dev "$host_end"
    ip link set "$host_end" up
    ip -n "$netns" addr add "10.231.$subnet.2/30" dev "$client_end"
    ip -n "$netns" link set "$client_end" up
    # The browser's driver talks to it over the namespace's own loopback.
    ip -n "$netns" link set lo up
}

# Starts Chromium, driven by tests/e2e/helpers/lectern_browser.py, in network namespace $1 when given,
# its windows on the check's X server. It has a session bus of its own (a socket file, which a
# namespace does not hide) on which a stand-in screen saver writes each request to keep the
# screen on into LECTERN_SCREENSAVER_LOG, one line each ("inhibit REASON"). Talk to it with
# browser.
start_browser() {
    local bus="$E2E_TMP/browser-bus" netns=()
    [ -z "${1:-}" ] || netns=(ip netns exec "$1")
    LECTERN_SCREENSAVER_LOG="$E2E_TMP/screensaver.log"
    dbus-daemon --session --address="unix:path=$bus" --nofork --nopidfile >"$E2E_TMP/browser-bus.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until "[ -S '$bus' ]" 10 || fail "the browser's session bus did not start: $(cat "$E2E_TMP/browser-bus.log")"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" /usr/bin/python3 "$E2E_HELPERS/lectern_browser.py" \
        screensaver >"$LECTERN_SCREENSAVER_LOG" 2>"$E2E_TMP/screensaver.err" &
    E2E_PIDS+=($!)
    wait_until "grep -qsx ready '$LECTERN_SCREENSAVER_LOG'" 10 || fail "no stand-in screen saver: $(cat "$E2E_TMP/screensaver.err")"
    # Chromium picks the desktop's own way of keeping the screen on: KDE's is the freedesktop one.
    coproc BROWSER {
        exec env DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" XDG_CURRENT_DESKTOP=KDE "${netns[@]}" \
            /usr/bin/python3 "$E2E_HELPERS/lectern_browser.py" drive 2>"$E2E_TMP/browser.log"
    }
    E2E_PIDS+=("$BROWSER_PID")
    browser_answer 60 || fail "the browser did not start: $BROWSER_ANSWER $(tail -n 5 "$E2E_TMP/browser.log")"
}

# Reads the browser driver's answer to the last command, waiting up to $1 seconds: returns 0 for
# "ok", the rest of the line in BROWSER_ANSWER; 1 otherwise, the reason in BROWSER_ANSWER.
browser_answer() {
    local answer=""
    if ! read -r -t "$1" answer <&"${BROWSER[0]}"; then
        BROWSER_ANSWER="no answer within $1 s"
        return 1
    fi
    BROWSER_ANSWER=${answer#ok}
    BROWSER_ANSWER=${BROWSER_ANSWER# }
    [[ $answer == ok* ]] || { BROWSER_ANSWER=${answer#fail }; return 1; }
}

# Sends the browser driver one command, its words $@ (see tests/e2e/helpers/lectern_browser.py), and waits
# for the answer as browser_answer does; a command that waits itself gets its own deadline and 30
# seconds more.
browser() {
    local IFS=$'\t'
    # Not from a subshell: bash closes a coprocess's pipes there.
    echo "$*" >&"${BROWSER[1]}"
    browser_answer 30
}

# Closes the browser that start_browser started and waits until its driver has ended.
stop_browser() {
    echo quit >&"${BROWSER[1]}"
    wait_until "e2e_gone $BROWSER_PID" 10 || fail "the browser did not close"
}
