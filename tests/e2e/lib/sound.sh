# shellcheck shell=bash
# Helpers of the checks that listen to what the program plays: a recording
# of the null sink whose samples are placed on the monotonic clock of the program's trace, and
# its cues found by helpers/analyse_cues.py.


# Records the null sink into $1 until stopped or until the sound server goes, and waits until it
# holds half a second, by when the time of its first sample is known to a few milliseconds:
# $1.origin holds it, in ms of the monotonic clock. Sets SINK_RECORDER_PID.
record_sink() {
    python3 "$E2E_HELPERS/record_sink.py" "$1" "$1.origin" &
    E2E_PIDS+=($!)
    # shellcheck disable=SC2034 # read by the scripts that source this file
    SINK_RECORDER_PID=$!
    wait_until "[ -s '$1.origin' ] && [ \$(stat -c %s '$1') -ge 48000 ]" 10 || fail "nothing recorded from the null sink"
}

# The monotonic clock in ms, as the trace has it.
now_ms() { python3 -c 'import time; print(int(time.monotonic() * 1000))'; }

# The trace's time in ms of the latest start of cue $1 (1k, 2k, klaxon).
last_cue_ms() { grep " cue $1\$" "$LECTERNLAMP_TRACE" | tail -n1 | cut -d' ' -f1; }

# Whether recording $1 (made by record_sink) reaches monotonic time $2 ms.
recorded_past() {
    awk -v origin="$(cat "$1.origin")" -v bytes="$(stat -c %s "$1")" -v t="$2" \
        'BEGIN { exit !(origin + bytes / 96 >= t) }'
}

# Prints the sounds of recording $1 (made by record_sink), one a line: start and end in seconds
# of the monotonic clock, what it is (1k, 2k, horn, other) and its fundamental in Hz.
sounds_in() { python3 "$E2E_HELPERS/analyse_cues.py" "$1" "$1.origin"; }

# Whether $1 sounds have ended in recording $2 (it has gone on silent for 0.1 s after the last).
sounds_ended() { python3 "$E2E_HELPERS/analyse_cues.py" --ended "$1" "$2"; }

# Fails unless sound line $1 (from sounds_in) is a $2 (1k, 2k, horn) lasting $3 s within $4 s,
# that starts within 50 ms of the trace's time $5 (ms) of its cue; $6 says which sound it is.
expect_cue_sound() {
    local start end label
    read -r start end label _ <<<"$1"
    [ "$label" = "$2" ] || fail "$6 is $label ($1), expected $2"
    awk -v s="$start" -v e="$end" -v d="$3" -v t="$4" 'BEGIN { exit !(e - s >= d - t && e - s <= d + t) }' \
        || fail "$6 ($2) lasts $(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }') s, expected $3 s"
    awk -v s="$start" -v cue="$5" 'BEGIN { d = s * 1000 - cue; exit !(d >= -50 && d <= 50) }' \
        || fail "$6 ($2) starts at $start s, its cue at $(awk -v c="$5" 'BEGIN { print c / 1000 }') s: more than 50 ms apart"
}
