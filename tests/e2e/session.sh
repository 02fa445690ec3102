# A session of its own for a script that drives the program: a home, a runtime folder, an X server
# and a sound server, all under the temporary folder $E2E_TMP. Sourced by the end-to-end helpers
# (lib.sh) and the benchmarks' (bench/lib.sh). Whatever the script starts goes into E2E_PIDS and is
# ended by PID, and the folder removed unless E2E_KEEP is set, when the script exits.
# The sourcing script may first set E2E_NAME (the folder is /tmp/lecternlamp-$E2E_NAME.*; e2e),
# E2E_FAIL (what failure messages begin with; FAIL) and E2E_POLL (seconds between the tries of
# wait_until; 0.1).

: "${E2E_NAME:=e2e}" "${E2E_FAIL:=FAIL}" "${E2E_POLL:=0.1}"
E2E_TMP="$(mktemp -d "/tmp/lecternlamp-$E2E_NAME.XXXXXX")"
E2E_PIDS=()
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER

# Whether process $1 has ended (a zombie has: its sockets and files are closed).
e2e_gone() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

# Ends what the script started, newest first, and waits until each has gone: an X server still
# shutting down keeps its socket, and the next check's client would reach it instead of its own.
e2e_cleanup() {
    local pid i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[$i]}" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        for ((i = 0; i < 50; i++)); do
            e2e_gone "$pid" && break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "$E2E_FAIL: $*" >&2
    exit 1
}

# Waits up to $2 seconds (default 10) for the command in $1 to succeed.
wait_until() {
    local deadline=$((SECONDS + ${2:-10}))
    until eval "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep "$E2E_POLL"
    done
}

start_xvfb() {
    exec 3>"$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    exec 3>&-
    wait_until '[ -s "$E2E_TMP/display" ]' 10 || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    # The number comes once the server listens; a client is served once it has set up.
    wait_until 'xdotool getdisplaygeometry >/dev/null 2>&1' 10 || fail "Xvfb on $DISPLAY takes no clients"
}

# A PulseAudio daemon of the session's own with a null sink "nullsink" at 48 kHz, the default
# output; E2E_PULSE_PID is its PID.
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
