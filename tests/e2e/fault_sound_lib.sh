# Helpers of the sound server's fault checks (e2e_fault_sound*.sh); source after lib.sh.

# Where the sound server listens once it runs; naming it keeps the client library from starting
# a server of its own while there is none.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"

# Prints the loudest sample of the raw recording $1 (signed 16-bit mono), 0 for silence.
loudest() {
    python3 -c 'import array, sys
data = open(sys.argv[1], "rb").read()
print(max(map(abs, array.array("h", data[: len(data) // 2 * 2])), default=0))' "$1"
}

alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(tail -n 5 "$E2E_TMP/app.log")"; }

# Kills the sound server while the horn sounds, keeps it away for $1 seconds, starts it again and
# checks that the next cue is heard, recorded into $2.
outage() {
    lamp_test 578 158 klaxon
    sleep 0.4
    kill -9 "$E2E_PULSE_PID"
    wait "$E2E_PULSE_PID" 2>/dev/null || true
    sleep "$1"
    alive
    lamp_test 122 158 1k # while there is no server: silently nothing
    alive
    start_pulse
    RECORDING=$2
    start_recording "$RECORDING"
    wait_until '[ -s "$RECORDING" ]' 10 || fail "nothing recorded from the restarted null sink"
    sleep 4
    lamp_test 350 158 2k
    sleep 1.5
    alive
    [ "$(loudest "$RECORDING")" -gt 1000 ] || fail "no cue heard once the sound server was back after $1 s away"
    echo "the sound server away for $1 s: cues heard again once it was back"
}
