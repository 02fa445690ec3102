#!/usr/bin/env bash
# The sound server away for longer than a moment, as when the user restarts it by hand: once it
# is back, the next cue is heard again. (Qt 6.4's sound layer tries to reconnect only once, three
# seconds after it lost the server, so this fails until the cue player reconnects by itself.)
source "$(dirname "$0")/../lib/e2e.sh" "$@"
name_pulse_server

start_xvfb
start_pulse
start_app
window_origin
outage 8 "$E2E_TMP/after-outage.raw"
echo "PASS: the sound server away for 8 s, the cues sounded again once it was back"
