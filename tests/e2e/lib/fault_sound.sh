# shellcheck shell=bash
# Helpers of the sound server's fault checks (e2e_fault_sound*.sh): the sound server named, the
# yellow lamp's cue heard, the horn heard and the server killed under it.

# Where the sound server listens once it runs; naming it keeps the client library from starting
# a server of its own while there is none.
name_pulse_server() { export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"; }

# Right-clicks the yellow lamp with a recorder on the null sink into $1, and fails unless exactly
# its cue is heard: the 2 kHz tone of 0.265 s, starting within 50 ms of the trace's cue. $2 says
# when.
expect_yellow_cue_heard() {
    record_sink "$1"
    lamp_test 350 158 2k
    wait_until "sounds_ended 1 '$1'" 10 || fail "no cue heard $2"
    sounds_in "$1" >"$1.sounds"
    mapfile -t heard <"$1.sounds"
    [ ${#heard[@]} -eq 1 ] || fail "expected only the 2 kHz tone $2, heard: $(cat "$1.sounds")"
    expect_cue_sound "${heard[0]}" 2k 0.265 0.015 "$(last_cue_ms 2k)" "the cue $2"
    awk -v hz="$(cut -d' ' -f4 <<<"${heard[0]}")" 'BEGIN { exit !(hz >= 1980 && hz <= 2020) }' \
        || fail "the cue $2 has its pitch at $(cut -d' ' -f4 <<<"${heard[0]}") Hz, expected 2000 Hz"
}

# Whether recording $1 (made by record_sink) ends in a horn that has sounded for 0.2 s. Only its
# last 2 s are read, which hold the whole horn (1.6 s) while it still sounds: on a busy machine a
# poll that analysed the whole growing recording could take longer than the horn lasts.
horn_sounding() {
    local start end label recorded_end snapshot="$1.now" bytes skip origin
    # The recording grows while it is read: read a copy of its end as it stands, whole samples.
    origin=$(cat "$1.origin")
    bytes=$(stat -c %s "$1")
    bytes=$((bytes - bytes % 2))
    skip=$((bytes > 192000 ? bytes - 192000 : 0))
    tail -c +$((skip + 1)) "$1" | head -c $((bytes - skip)) >"$snapshot"
    awk -v o="$origin" -v s="$skip" 'BEGIN { printf "%.1f\n", o + s / 96 }' >"$snapshot.origin"
    read -r start end label _ < <(sounds_in "$snapshot" | tail -n1)
    recorded_end=$(awk -v origin="$origin" -v bytes="$bytes" 'BEGIN { printf "%.3f", (origin + bytes / 96) / 1000 }')
    [ "${label:-}" = horn ] && awk -v s="$start" -v e="$end" -v r="$recorded_end" \
        'BEGIN { exit !(e - s >= 0.2 && e >= r - 0.05) }'
}

# Kills the sound server while the horn sounds (checked in a recording of it), keeps it away for
# $1 seconds, starts it again and checks that the next cue is heard, recorded into $2.
outage() {
    local before="$E2E_TMP/before-kill.raw" horn_ms
    record_sink "$before"
    lamp_test 578 158 klaxon
    horn_ms=$(last_cue_ms klaxon)
    # The horn lasts 1.6 s: kill the server once the recording shows it has sounded for a fifth of
    # a second and sounds still. (The first cue of a run connects to the server first: it may start
    # some time after its cue.)
    wait_until "horn_sounding '$before'" 10 || fail "the horn was not heard: $(sounds_in "$before")"
    kill -9 "$E2E_PULSE_PID"
    wait "$E2E_PULSE_PID" 2>/dev/null || true
    # The recording read just before the kill ends in the horn, begun after its cue.
    local start end label
    read -r start end label _ < <(sounds_in "$before.now" | tail -n1)
    awk -v s="$start" -v cue="$horn_ms" 'BEGIN { exit !(s * 1000 - cue >= -50) }' \
        || fail "the horn starts at $start s, before its cue at $horn_ms ms"
    # The server stays away for the time under test.
    sleep "$1"
    alive
    lamp_test 122 158 1k # while there is no server: silently nothing
    alive
    start_pulse
    expect_yellow_cue_heard "$2" "once the sound server was back after $1 s away"
    alive
    echo "the sound server away for $1 s: the horn sounding at the kill, the cue heard again once it was back"
}
