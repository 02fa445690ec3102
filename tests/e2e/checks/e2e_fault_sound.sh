#!/usr/bin/env bash
# The sound server fails the program: it is missing at start-up and comes later, then it is
# killed while a cue plays and started again at once. The program goes on through all of it (the
# lamps light, the clock counts, nothing crashes), and whenever the server is there the next cue
# is heard.
# A longer absence: e2e_fault_sound_outage.sh.
source "$(dirname "$0")/../lib/e2e.sh" "$@"
name_pulse_server

start_xvfb

# 1. No sound server at start-up: the program starts, lights the lamps and times as ever.
start_app
window_origin
lamp_test 122 158 1k
lamp_test 578 158 klaxon
wait_for_trace 'Red lamp lit' 5 || fail "the red lamp did not light without a sound server"
xdotool key --window "$APP_WID" F1
wait_for_trace 'clock 00 : 02' 10 || fail "the clock did not count without a sound server"
xdotool key --window "$APP_WID" F1 F2
alive

# 2. The sound server starts later, as when the user starts it by hand: the next cue is heard,
# in the same run.
start_pulse
expect_yellow_cue_heard "$E2E_TMP/first.raw" "from a sound server started late"

# 3. The server is killed while the horn sounds and started again at once, as a session's
# service manager does.
outage 1 "$E2E_TMP/after-restart.raw"
echo "PASS: the program went on without a sound server, its cues sounded once a server came, and again after a restart"
