# shellcheck shell=bash
# A session of its own for a script that drives the program: a home, a runtime folder, an X server
# and a sound server, all under the temporary folder $E2E_TMP, and the program started in it with
# its timing trace. Sourced by the end-to-end library (e2e.sh) and the benchmarks' (bench/lib.sh).
# Whatever the script starts goes into E2E_PIDS and is ended by PID, the files it made elsewhere
# (E2E_FILES) are removed, and the folder too unless E2E_KEEP is set, when the script exits.
# The sourcing script may first set E2E_NAME (the folder is /tmp/lecternlamp-$E2E_NAME.*; e2e),
# E2E_FAIL (what failure messages begin with; FAIL) and E2E_POLL (seconds between the tries of
# wait_until; 0.1), and sets APP (the program) before start_app.

: "${E2E_NAME:=e2e}" "${E2E_FAIL:=FAIL}" "${E2E_POLL:=0.1}"
E2E_TMP="$(mktemp -d "/tmp/lecternlamp-$E2E_NAME.XXXXXX")"
E2E_PIDS=()
E2E_FILES=()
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
        wait_until "e2e_gone $pid" 5 || kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "${E2E_FILES[@]}"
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

# An X server of the session's own, one screen of E2E_SCREEN (default 1280x1024x24); exports DISPLAY. It must not reset when its last client
# leaves: a reset drops every client that has connected but not yet been served, and with the
# probes of the waits connecting and leaving, the program's own connection would now and then
# be one of them ("could not connect to display").
start_xvfb() {
    exec 3>"$E2E_TMP/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    exec 3>&-
    wait_until '[ -s "$E2E_TMP/display" ]' 10 || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export DISPLAY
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
    # shellcheck disable=SC2034 # read by the scripts that source this file
    E2E_PULSE_PID=$!
    wait_until 'pactl info >/dev/null 2>&1' 15 || fail "PulseAudio did not start"
    pactl set-default-sink nullsink
}

# Waits up to $3 seconds (default 20) for a visible window titled $2 (an extended regular
# expression) of process $1; sets WID. Fails at once if the process ends.
find_window() {
    WID=""
    wait_until "WID=\$(xdotool search --all --onlyvisible --pid $1 --name '$2' 2>/dev/null | head -n1); \
                [ -n \"\$WID\" ] || e2e_gone $1" "${3:-20}"
    [ -n "$WID" ] || fail "no window '$2' of process $1"
}

# Starts the program $APP with its timing trace (the lecternlamp.timing logging category, which
# the program writes to its standard error) going to file $1 (default $E2E_TMP/trace), one line
# each, "<monotonic ms> <event>"; LECTERNLAMP_TRACE names the file. The rest of what the program
# prints goes to $E2E_TMP/app.log. Waits until the main window has been painted, a sanitized build
# on a busy machine taking its time; sets APP_PID and APP_WID.
start_app() {
    launch_app "$@"
    find_window "$APP_PID" '^Lecternlamp$'
    APP_WID=$WID
}

# start_app without looking for the main window among the X server's windows (on Wayland); sets
# APP_PID.
launch_app() {
    LECTERNLAMP_TRACE=${1:-$E2E_TMP/trace}
    local log=$E2E_TMP/app.log stderr
    stderr=$(mktemp -u "$E2E_TMP/app-stderr.XXXXXX")
    mkfifo "$stderr"
    : >"$log"
    : >"$LECTERNLAMP_TRACE"
    # Unbuffered, so that each line is in its file as soon as the program has written it.
    sed -u -n -e "/^lecternlamp\.timing: /{s///;w $LECTERNLAMP_TRACE" -e b -e '}' -e p <"$stderr" >>"$log" &
    E2E_PIDS+=($!)
    QT_LOGGING_RULES="${QT_LOGGING_RULES:+$QT_LOGGING_RULES;}lecternlamp.timing.debug=true" \
        QT_MESSAGE_PATTERN='%{if-category}%{category}: %{endif}%{message}' QT_FORCE_STDERR_LOGGING=1 \
        "$APP" >>"$log" 2>"$stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_until "grep -q ' main window painted\$' '$LECTERNLAMP_TRACE' || e2e_gone $APP_PID" 60
    grep -q ' main window painted$' "$LECTERNLAMP_TRACE" \
        || fail "the main window was not painted: $(tail -n 20 "$log")"
}

# Waits up to $2 seconds (default 10) for a line of the program's trace matching the extended
# regular expression $1.
wait_for_trace() { wait_until "grep -qE '$1' '$LECTERNLAMP_TRACE'" "${2:-10}"; }

# Sets WIN_X and WIN_Y to the top-left corner on the screen of window $1 (default: the main window).
window_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "${1:-$APP_WID}")"
    # shellcheck disable=SC2034 # read by the scripts that source this file
    WIN_X=$X
    # shellcheck disable=SC2034 # read by the scripts that source this file
    WIN_Y=$Y
}

# Clicks the left button at client point ($2, $3) of window $1.
click_in() {
    # shellcheck disable=SC2034 # eval sets all of xdotool's --shell names; local keeps them from leaking
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}
