#!/usr/bin/env bash
# The spoken signal: with it switched on (F9), the voice says the green lamp within a second of its
# lighting, through the same sound server as the cues, beside the cue's 1 kHz tone; the same speech
# with it off holds the tone alone. Without a speech service the option turns itself off, says why
# in the log, and the clock ticks on.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# speech-dispatcher's client library reads the service's list of its thousand voices with a strstr
# from each line to the end of the list; AddressSanitizer's check of strstr measures that rest
# every time, which kept a sanitized program's voice from starting for minutes. The sanitizer
# then leaves strstr unchecked (an unsanitized program ignores the variable).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strstr=0"

# Loud enough to be a voice: the filtered level of the tone alone is a few units.
SPEECH_LEVEL=300

# A key on the main window, whatever control has the focus there (the spin edit clicked last).
key() {
    xdotool windowfocus --sync "$APP_WID"
    xdotool key --window "$APP_WID" "$1"
}
# The manual range of 0 to 1 minutes, so that the first tick after Start lights the green lamp.
manual_range_to_one_minute() {
    local x y w h
    press Manual
    read -r x y w h < <(a11y place "spin button" Max) || fail "no spin button 'Max' on the accessibility bus"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1 key Up
    wait_until 'a11y checked | grep -x Manual >/dev/null' 5 || fail "the manual range was not chosen: $(a11y checked)"
}
# A speech up to the green lamp and the second and a half after it; sets LIT to the trace's time of
# the lamp.
speech_to_green() {
    local before
    before=$(grep -c 'Green lamp lit$' "$LECTERNLAMP_TRACE" || true)
    press Start
    wait_until "[ \$(grep -c 'Green lamp lit\$' '$LECTERNLAMP_TRACE') -gt $before ]" 5 || fail "no green lamp"
    LIT=$(grep 'Green lamp lit$' "$LECTERNLAMP_TRACE" | tail -n1 | cut -d' ' -f1)
    wait_until "recorded_past '$RECORDING' $((LIT + 1500))" 10 || fail "the recording did not reach past the green lamp"
    press Stop
    wait_for_trace ' stop$' 5 || fail "Stop did not take"
}
# The level and onset of what sounds besides the cues in the second after $1 ms.
voice_after() { python3 "$E2E_HELPERS/analyse_speech.py" "$RECORDING" "$RECORDING.origin" "$1" 1000 ${E2E_VERBOSE:+-v}; }

start_xvfb
start_accessibility
start_pulse
RECORDING="$E2E_TMP/speech.raw"
record_sink "$RECORDING"
export QT_LOGGING_RULES="lecternlamp.voice.info=true"
start_app
manual_range_to_one_minute

# Off, as every run starts: the cue alone.
speech_to_green
read -r quiet _ < <(voice_after "$LIT")
quiet=${quiet#loudest=}
awk -v q="$quiet" -v s=$SPEECH_LEVEL 'BEGIN { exit !(q < s / 4) }' \
    || fail "with the spoken signal off, the second after the green lamp holds more than its cue (level $quiet)"

key F9
wait_until "grep -q '^lecternlamp.voice: voice \".*\" for' '$E2E_TMP/app.log'" 20 \
    || fail "the voice did not start: $(grep speech "$E2E_TMP/app.log")"
grep '^lecternlamp.voice' "$E2E_TMP/app.log"
speechd_pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
[ -s "$speechd_pid_file" ] && E2E_PIDS+=("$(cat "$speechd_pid_file")")
speech_to_green
lit=$LIT
read -r loud onset < <(voice_after "$lit")
loud=${loud#loudest=} onset=${onset#onset_ms=}
echo "off: level $quiet; on: level $loud, from $onset ms after the green lamp"
awk -v l="$loud" -v s=$SPEECH_LEVEL 'BEGIN { exit !(l >= s) }' \
    || fail "with the spoken signal on, no voice in the second after the green lamp (level $loud, $quiet without it)"
[ "$onset" -ge 0 ] && [ "$onset" -lt 1000 ] || fail "the voice began $onset ms after the green lamp"
# The cue is heard as ever: it starts with the lamp.
cue=$(last_cue_ms 1k)
[ $((cue - lit)) -lt 50 ] || fail "the green cue started $((cue - lit)) ms after its lamp with the voice on"
stop_pid() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
stop_pid "$APP_PID"

# No speech service to reach: the option goes off with its reason; the clock ticks on.
SPEECHD_ADDRESS=unix_socket:$E2E_TMP/no-such-socket start_app
key F9
wait_until "grep -q '^lecternlamp.voice: no voice:' '$E2E_TMP/app.log'" 20 \
    || fail "without a speech service the option did not say why: $(grep speech "$E2E_TMP/app.log")"
grep '^lecternlamp.voice' "$E2E_TMP/app.log"
press Start
wait_for_trace ' clock 00 : 02$' 5 || fail "the clock did not tick after the voice failed"
press Stop
echo "PASS: the green lamp spoken within a second ($onset ms) beside its cue; without a speech service the option says why and the clock ticks"
