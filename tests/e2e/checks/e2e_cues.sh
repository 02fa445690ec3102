#!/usr/bin/env bash
# The lamp test with sound: right-clicking each lamp of a halted clock lights it and sounds its
# cue through the sound server, whole; a cue started while another still sounds cuts that one off
# and is heard whole itself. The sounds are recorded from a null sink and measured.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
start_pulse
# A recorder of our own that asks for 20 ms of latency: with the default the null sink renders
# about two seconds ahead, and a cue stopped before its turn comes is never heard at all.
RECORDING="$E2E_TMP/cues.raw"
record_sink "$RECORDING"
start_app
window_origin

# Waits until the recording reaches $2 ms after the latest start of cue $1: by then it has ended.
wait_until_recorded_after_cue() {
    local until=$(($(last_cue_ms "$1") + $2))
    wait_until "recorded_past '$RECORDING' $until" 10 || fail "the recording did not reach the end of the $1 cue"
}

# The lamp test of the lamp at ($1, $2) with its cue $3; then checks that the lamp shows its
# bright colour $4 and that the lamp at ($5, $6), lit before in colour $7, is no longer lit.
lamp_test_lights() {
    lamp_test "$1" "$2" "$3"
    wait_for_pixel $((WIN_X + $1)) $((WIN_Y + $2)) "$4" "$E2E_TMP/lamp.png" 5 \
        || fail "lamp lit by its right click: pixel ($1, $2) is $(pixel "$E2E_TMP/lamp.png" $((WIN_X + $1)) $((WIN_Y + $2))), expected $4"
    if [ -n "${5:-}" ]; then
        [ "$(pixel "$E2E_TMP/lamp.png" $((WIN_X + $5)) $((WIN_Y + $6)))" != "$7" ] \
            || fail "the lamp at ($5, $6) stayed lit after another lamp lit"
    fi
}

# Each lamp alone, waiting until its cue has ended (the tones last 0.47 s and 0.27 s, the horn
# 1.63 s; each is followed by 0.3 s of silence).
lamp_test_lights 122 158 1k 0,255,0
wait_until_recorded_after_cue 1k 900
lamp_test_lights 350 158 2k 255,255,0 122 158 0,255,0
wait_until_recorded_after_cue 2k 700
lamp_test_lights 578 158 klaxon 255,0,0 350 158 255,255,0
wait_until_recorded_after_cue klaxon 2100

# Green, then red a tenth of a second later: the 1 kHz tone is cut off, the horn heard whole. The
# tenth of a second between the clicks is itself what is tested.
xdotool mousemove --sync $((WIN_X + 122)) $((WIN_Y + 158)) click 3 sleep 0.1 \
    mousemove $((WIN_X + 578)) $((WIN_Y + 158)) click 3
wait_until '[ $(cues_started klaxon) -ge 2 ]' 5 || fail "the second right click on the red lamp started no end tone"
wait_for_pixel $((WIN_X + 578)) $((WIN_Y + 158)) 255,0,0 "$E2E_TMP/pair.png" 5 \
    || fail "red lamp after green then red: $(pixel "$E2E_TMP/pair.png" $((WIN_X + 578)) $((WIN_Y + 158)))"
wait_until_recorded_after_cue klaxon 2100
kill "$SINK_RECORDER_PID"
wait "$SINK_RECORDER_PID" 2>/dev/null || true

sounds_in "$RECORDING" >"$E2E_TMP/cues.txt"
cat "$E2E_TMP/cues.txt"
mapfile -t heard <"$E2E_TMP/cues.txt"
[ ${#heard[@]} -eq 5 ] || fail "expected five sounds in the recording, heard ${#heard[@]}"

# Checks sound $1 of the recording: label $2, lasting $3 s (within $4 s, or up to $7 s longer),
# fundamental in [$5, $6].
expect_sound() {
    local start end label hz
    read -r start end label hz <<<"${heard[$1]}"
    [ "$label" = "$2" ] || fail "sound $1 is $label, expected $2"
    awk -v s="$start" -v e="$end" -v d="$3" -v t="$4" -v over="${7:-$4}" \
        'BEGIN { exit !(e - s >= d - t && e - s <= d + over) }' \
        || fail "sound $1 ($2) lasts $(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }') s, expected $3 s"
    awk -v f="$hz" -v lo="$5" -v hi="$6" 'BEGIN { exit !(f >= lo && f <= hi) }' \
        || fail "sound $1 ($2) has its fundamental at $hz Hz, expected $5 to $6 Hz"
}
expect_sound 0 1k 0.472 0.015 990 1010
expect_sound 1 2k 0.265 0.015 1980 2020
expect_sound 2 horn 1.627 0.015 60 70
# A sink that cannot rewind (the null sink here) still plays what it had mixed of the cut-off tone
# when the horn began, and the analysis tells the two apart only to the nearest 10 ms: the horn
# may seem to begin up to a few tens of milliseconds early, never to end early.
expect_sound 4 horn 1.627 0.015 60 70 0.040

# The 1 kHz tone of the pair lasts as long as the clicks were apart, and the horn follows at once
# (after the few milliseconds of silence that lead into every cue).
gap=$(awk '/ cue 1k$/ { green = $1 } / cue klaxon$/ { red = $1 } END { print (red - green) / 1000 }' "$LECTERNLAMP_TRACE")
expect_sound 3 1k "$gap" 0.05 900 1100
read -r _ cut_end _ _ <<<"${heard[3]}"
read -r horn_start _ _ _ <<<"${heard[4]}"
awk -v a="$cut_end" -v b="$horn_start" 'BEGIN { exit !(b - a < 0.06) }' \
    || fail "silence between the cut-off tone (ending $cut_end s) and the horn (starting $horn_start s)"
# Each sound starts with its cue in the trace (the cues' own lead-in of silence and the sound
# server's latency come to a few tens of milliseconds).
mapfile -t cue_times < <(awk '/ cue (1k|2k|klaxon)$/ { print $1 }' "$LECTERNLAMP_TRACE")
[ ${#cue_times[@]} -eq 5 ] || fail "expected five cues in the trace, found ${#cue_times[@]}"
for i in 0 1 2 3 4; do
    read -r start _ _ _ <<<"${heard[$i]}"
    awk -v s="$start" -v cue="${cue_times[$i]}" 'BEGIN { d = s * 1000 - cue; exit !(d >= -50 && d <= 50) }' \
        || fail "sound $i starts at $start s, its cue at ${cue_times[$i]} ms: more than 50 ms apart"
done
echo "PASS: cues heard whole and when they were started, the newest cutting off the one before"
