# Shared helpers of the end-to-end checks: a private X server, sound server and print server for
# each check, the program started with its trace, screenshots and pixels. Source it; it cleans up
# everything it started, by PID, when the check ends.
set -euo pipefail

APP="${1:?usage: $0 path/to/lecternlamp}"
E2E_TMP="$(mktemp -d /tmp/lecternlamp-e2e.XXXXXX)"
E2E_PIDS=()
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid="${E2E_PIDS[$i]}"
        kill "$pid" 2>/dev/null || true
    done
    sleep 0.2
    for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $2 seconds (default 10) for the command in $1 to succeed.
wait_until() {
    local deadline=$((SECONDS + ${2:-10}))
    until eval "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

start_xvfb() {
    exec 3>"$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    exec 3>&-
    wait_until '[ -s "$E2E_TMP/display" ]' 10 || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
}

# A PulseAudio daemon of this check's own with a null sink "nullsink" at 48 kHz.
start_pulse() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=nullsink rate=48000" \
        --load="module-always-sink" >"$E2E_TMP/pulse.log" 2>&1 &
    E2E_PIDS+=($!)
    E2E_PULSE_PID=$!
    wait_until 'pactl info >/dev/null 2>&1' 15 || fail "PulseAudio did not start"
    pactl set-default-sink nullsink
}

# Records the null sink's monitor as raw signed 16-bit mono at 48 kHz into $1 until stopped.
start_recording() {
    parec -d nullsink.monitor --latency-msec=20 --raw --format=s16le --rate=48000 --channels=1 >"$1" &
    E2E_PIDS+=($!)
    E2E_RECORDER_PID=$!
}

# Starts the program with its trace; sets APP_PID and APP_WID.
start_app() {
    export LECTERNLAMP_TRACE="$E2E_TMP/trace"
    : >"$LECTERNLAMP_TRACE"
    "$APP" >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=($APP_PID)
    wait_until 'APP_WID=$(xdotool search --onlyvisible --name "^Lecternlamp$" 2>/dev/null | head -n1); [ -n "$APP_WID" ]' 20 \
        || fail "the main window did not appear"
    sleep 0.5
}

# The main window's top-left corner on the screen: sets WIN_X and WIN_Y.
window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$APP_WID")"
    WIN_X=$X
    WIN_Y=$Y
}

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

# Waits up to $2 seconds for a trace line matching the extended regular expression $1.
wait_for_trace() { wait_until "grep -qE '$1' '$LECTERNLAMP_TRACE'" "${2:-10}"; }

# A session bus and the accessibility bus, so that the program's controls can be read back
# through AT-SPI (tests/e2e/a11y.py); the program is told to register with them.
start_accessibility() {
    eval "$(dbus-launch --sh-syntax)"
    E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    sleep 0.5
}

# Prints what AT-SPI reads of the running program: see tests/e2e/a11y.py.
a11y() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@"; }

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

# A CUPS server of this check's own, listening on a socket under $E2E_TMP, with a PDF printer
# "PDF" (cups-pdf) as its default; exports CUPS_SERVER so that the program and the CUPS tools
# talk to it. cups-pdf writes each job as a PDF into ~/PDF of the user who submits it, taken from
# the user database (/root/PDF for root), whatever $HOME says; its fonts are Type 3, so check the
# pages as images (pdftoppm) or count them (pdfinfo).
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
    # lpadmin warns on every use that printer drivers are deprecated: keep that in the log.
    lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>>"$root/log/lpadmin" \
        || fail "lpadmin could not add the PDF printer: $(cat "$root/log/lpadmin")"
    lpadmin -d PDF 2>>"$root/log/lpadmin" || fail "lpadmin could not make PDF the default: $(cat "$root/log/lpadmin")"
    wait_until '[ "$(lpstat -d 2>/dev/null)" = "system default destination: PDF" ]' 10 || fail "PDF is not the default"
}
