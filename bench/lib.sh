# Helpers of bench/run.sh: a private X server and sound server, programs started and found, and
# small statistics. Source it; everything it starts is ended by PID when the script exits.

BENCH_TMP="$(mktemp -d /tmp/lecternlamp-bench.XXXXXX)"
BENCH_PIDS=()
export HOME="$BENCH_TMP/home" XDG_RUNTIME_DIR="$BENCH_TMP/run" XDG_CONFIG_HOME="$BENCH_TMP/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM LECTERNLAMP_TRACE

bench_cleanup() {
    local pid
    for ((i = ${#BENCH_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${BENCH_PIDS[$i]}" 2>/dev/null || true
    done
    sleep 0.2
    for pid in "${BENCH_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    [ -n "${BENCH_KEEP:-}" ] || rm -rf "$BENCH_TMP"
}
trap bench_cleanup EXIT

fail() {
    echo "bench: $*" >&2
    exit 1
}

# Waits up to $2 seconds (default 10) for the command in $1 to succeed.
wait_until() {
    local deadline=$((SECONDS + ${2:-10}))
    until eval "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# Ends one process started here, by its PID.
stop_pid() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

start_xvfb() {
    exec 3>"$BENCH_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    BENCH_PIDS+=($!)
    exec 3>&-
    wait_until '[ -s "$BENCH_TMP/display" ]' 10 || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$BENCH_TMP/display")"
}

# A PulseAudio daemon of our own with a null sink "nullsink" at 48 kHz, the default output.
start_pulse() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=nullsink rate=48000" \
        --load="module-always-sink" >"$BENCH_TMP/pulse.log" 2>&1 &
    BENCH_PIDS+=($!)
    wait_until 'pactl info >/dev/null 2>&1' 15 || fail "PulseAudio did not start"
    pactl set-default-sink nullsink
}

# Starts "$@" in the background with its output in $BENCH_TMP/<name>.log; sets LAST_PID.
start_program() {
    local name=$1
    shift
    "$@" >"$BENCH_TMP/$name.log" 2>&1 &
    LAST_PID=$!
    BENCH_PIDS+=($LAST_PID)
}

# The visible window of process $1 titled $2 (a regular expression); sets WID, waits up to 20 s.
find_window() {
    WID=""
    wait_until "WID=\$(xdotool search --onlyvisible --pid $1 --name '$2' 2>/dev/null | head -n1); [ -n \"\$WID\" ]" 20 \
        || fail "no window '$2' of process $1"
}

# Sets WIN_X and WIN_Y to the top-left corner of window $1.
window_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WIN_X=$X
    WIN_Y=$Y
}

# Clicks the left button at ($2, $3) inside window $1.
click_at() {
    window_origin "$1"
    xdotool mousemove --sync $((WIN_X + $2)) $((WIN_Y + $3)) click 1
}

# Waits up to $3 seconds until trace file $1 has a line matching the extended regular expression $2.
wait_for_trace() { wait_until "grep -qE '$2' '$1'" "${3:-10}"; }

# Statistics of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
maximum() { sort -g | tail -n1; }
count() { grep -c . || true; }

# Prints field NAME=value of the line(s) on standard input.
field() { { grep -oE "(^| )$1=[^ ]+" || true; } | sed "s/.*$1=//"; }

# $1 / $2 with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0 || a == "nan" || b == "nan") print "-"; else printf "%.2f", a / b }'; }

# Formats number $1 with $2 decimals.
fmt() { awk -v a="$1" -v d="$2" 'BEGIN { if (a == "nan" || a == "") print "-"; else printf "%.*f", d, a }'; }
