#!/usr/bin/env bash
# The cue's and the tick's timing with the spoken signal off and on: the voice must move neither.
# Speeches on the manual range of 0 to 1 minutes, the spoken signal (F9) switched off and on in
# turn: for each green lamp, the tick's "Green lamp lit" to the cue's start in the program's trace,
# and to the 1 kHz tone's first samples in the null sink (tone_onsets.py, which tells the tone from
# the voice); then a minute of ticks with each, green, yellow and red spoken in the one with it on,
# their offsets from the true second as figure 4 measures them.
#   bash bench/spoken_signal.sh [PROGRAM [RUNS]]    (RUNS speeches of each, default 10)
# Without PROGRAM it builds and measures the bench preset's. Prints a table; the raw results go to
# bench/out/spoken-*.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
PROGRAM=${1:-}
RUNS=${2:-10}

install_packages build session bench
if [ -z "$PROGRAM" ]; then
    echo "Building into build-bench/ ..." >&2
    build_preset bench
    PROGRAM=$(preset_dir bench)/lecternlamp
fi
APP=$(realpath "$PROGRAM")
OUT=$ROOT/bench/out
mkdir -p "$OUT"
rm -f "$OUT"/spoken-*.txt
source bench/lib.sh
source bench/measure.sh
source tests/e2e/lib/sound.sh
start_xvfb
start_pulse
load_before=$(cut -d' ' -f1 /proc/loadavg)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
RECORDING=$E2E_TMP/sink.raw
record_sink "$RECORDING"

key() {
    xdotool windowfocus --sync "$APP_WID"
    xdotool key --window "$APP_WID" "$1"
}
# Switches the spoken signal on and waits until its voice has started, as its log says.
voice_on() {
    key F9
    wait_until "grep -q '^lecternlamp.voice: voice \".*\" for' '$E2E_TMP/app.log'" 20 \
        || fail "the voice did not start: $(grep speech "$E2E_TMP/app.log")"
}
manual_range_to_one_minute() {
    click_in "$APP_WID" $MANUAL_RADIO_XY
    click_in "$APP_WID" $MANUAL_MAX_XY
    xdotool key --window "$APP_WID" Up
}
# The speech's green lamp in trace $1: "lit_ms cue_ms" of the latest.
last_green() {
    awk '/ Green lamp lit$/ { lit = $1 } / cue 1k$/ { cue = $1 } END { print lit, cue }' "$1"
}

# --- the cue, off and on in turn ------------------------------------------------------------------
QT_LOGGING_RULES="lecternlamp.voice.info=true" start_app "$OUT/spoken-trace-cues.txt"
manual_range_to_one_minute
# The voice is made once, at the first switching on; each speech then has it off or on.
voice_on
key F9
for ((i = 1; i <= 2 * RUNS; i++)); do
    # Each F9 switches it: the odd speeches have it on, the even ones off.
    mode=on
    if ((i % 2 == 0)); then mode=off; fi
    key F9
    click_in "$APP_WID" $START_XY
    wait_until "[ \$(grep -c 'Green lamp lit' '$OUT/spoken-trace-cues.txt') -ge $i ]" 5 || fail "speech $i: no green lamp"
    read -r lit cue < <(last_green "$OUT/spoken-trace-cues.txt")
    wait_until "recorded_past '$RECORDING' $((lit + 1200))" 10 || fail "speech $i: the recording did not reach past its cue"
    click_in "$APP_WID" $STOP_XY
    echo "$mode lit_ms=$lit cue_ms=$cue" >>"$OUT/spoken-cues.txt"
done
stop_pid "$APP_PID"
mapfile -t lits < <(field lit_ms <"$OUT/spoken-cues.txt")
python3 bench/tone_onsets.py "$RECORDING" "$RECORDING.origin" "${lits[@]}" >"$OUT/spoken-tones.txt"
paste -d' ' "$OUT/spoken-cues.txt" "$OUT/spoken-tones.txt" >"$OUT/spoken-cue-latency.txt"

# --- a minute of ticks with each ------------------------------------------------------------------
for mode in off on; do
    QT_LOGGING_RULES="lecternlamp.voice.info=true" start_app "$OUT/spoken-trace-ticks-$mode.txt"
    manual_range_to_one_minute
    [ "$mode" = off ] || voice_on
    click_in "$APP_WID" $START_XY
    wait_for_second "$OUT/spoken-trace-ticks-$mode.txt" 60 75 || fail "the clock did not reach 01 : 00 ($mode)"
    [ "$mode" = off ] || grep -c 'Red lamp lit' "$OUT/spoken-trace-ticks-$mode.txt" >/dev/null || fail "no red lamp"
    stop_pid "$APP_PID"
    tick_offsets "$OUT/spoken-trace-ticks-$mode.txt" >"$OUT/spoken-ticks-$mode.txt"
done
pid_file=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
[ ! -s "$pid_file" ] || stop_pid "$(cat "$pid_file")"

# --- figures --------------------------------------------------------------------------------------
cue_program() { awk -v m="$1" '$1 == m { split($2, a, "="); split($3, b, "="); print b[2] - a[2] }' "$OUT/spoken-cue-latency.txt"; }
cue_sink() { awk -v m="$1" '$1 == m { split($4, a, "="); if (a[2] != "nan") print a[2] }' "$OUT/spoken-cue-latency.txt"; }
{
    echo "| Figure | Spoken signal off | Spoken signal on | Runs |"
    echo "|---|---|---|---|"
    echo "| Green lamp lit to the cue's start in the program: median / worst | $(cue_program off | median) / $(cue_program off | maximum) ms | $(cue_program on | median) / $(cue_program on | maximum) ms | $RUNS speeches each, in turn |"
    echo "| Green lamp lit to the 1 kHz tone in the sink, on the recording's clock (its origin is known to some tens of ms: compare the columns): median / worst | $(fmt "$(cue_sink off | median)" 1) / $(fmt "$(cue_sink off | maximum)" 1) ms | $(fmt "$(cue_sink on | median)" 1) / $(fmt "$(cue_sink on | maximum)" 1) ms | $(cue_sink off | count) / $(cue_sink on | count) tones found |"
    ticks() { awk '{ print $2 }' "$OUT/spoken-ticks-$1.txt"; }
    med_off=$(ticks off | median) max_off=$(ticks off | maximum)
    med_on=$(ticks on | median) max_on=$(ticks on | maximum)
    echo "| Tick offset from the true second: median / worst | $(fmt "$med_off" 0) / $(fmt "$max_off" 0) ms | $(fmt "$med_on" 0) / $(fmt "$max_on" 0) ms | $(count <"$OUT/spoken-ticks-off.txt") / $(count <"$OUT/spoken-ticks-on.txt") ticks; green, yellow and red spoken in the second |"
} | tee "$OUT/spoken-table.md"
echo "load average $load_before before, $(cut -d' ' -f1 /proc/loadavg) after" | tee -a "$OUT/spoken-table.md"
