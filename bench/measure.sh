# shellcheck shell=bash
# The measurements of bench/run.sh. Each writes its raw results into $OUT and leaves nothing
# running. Needs lib.sh, $BIN (the benchmark tools), $APP (the program), a running X server and
# sound server.

# Where the main window's controls are, in window coordinates at the design size: the client area
# starts 2 pixels in (the border), the range panel at 713, 0 of it.
START_XY="755 411"
STOP_XY="756 474"
MANUAL_RADIO_XY="755 283"
MANUAL_MAX_XY="834 284"

bare() { "$BIN/bench_bare_window" "$@"; }

# 1 and 2: exec to first paint, and resident memory 1 s later; $1 runs of each, alternating.
measure_startup() {
    local runs=$1 i
    : >"$OUT/startup.txt"
    for ((i = 1; i <= runs; i++)); do
        echo "bare $("$BIN/bench_launch" --probe "$BIN/bench_paint_probe.so" --settle-ms 1000 -- "$BIN/bench_bare_window" 2>>"$E2E_TMP/launch.log")" >>"$OUT/startup.txt"
        echo "app $("$BIN/bench_launch" --probe "$BIN/bench_paint_probe.so" --settle-ms 1000 -- "$APP" 2>>"$E2E_TMP/launch.log")" >>"$OUT/startup.txt"
    done
    grep -q 'app startup_ms' "$OUT/startup.txt" || fail "start-up not measured: $(cat "$E2E_TMP/launch.log")"
}

# Snapshot of process $1's processor time and wake-ups, appended to file $2 with label $3; the
# per-thread figures go to $OUT/threads-$3.txt.
snapshot() {
    "$BIN/bench_proc" "$1" --threads >"$OUT/threads-$3.txt"
    echo "$3 $(head -n1 "$OUT/threads-$3.txt")" >>"$2"
}

# Which threads woke between snapshots $1 and $2: "thread name wake-ups cpu_ms" for each that did.
thread_wakeups() {
    awk '$1 == "thread" { split($4, c, "="); split($5, w, "=")
                          if (FNR == NR) { c0[$2] = c[2]; w0[$2] = w[2] } else if (w[2] - w0[$2] > 0)
                              printf "%s %s wakeups=%d cpu_ms=%.2f\n", $2, $3, w[2] - w0[$2], (c[2] - c0[$2]) / 1e6 }' \
        "$OUT/threads-$1.txt" "$OUT/threads-$2.txt"
}

# F1 on the main window (Start on a halted clock, Stop on a running one).
press_f1() {
    xdotool windowfocus --sync "$APP_WID"
    xdotool key --window "$APP_WID" F1
}

# Waits until trace $1 shows the clock at second $2 after its last Start.
wait_for_second() { wait_until "[ \$(awk '\$2 == \"start\" { n = 0 } \$2 == \"clock\" { n++ } END { print n + 0 }' '$1') -ge $2 ]" "$3"; }

# 3 and 4 (idle): the program halted for 10 s, then timing for 60 s, then halted again for 10 s,
# beside the bare window (halted) and the ticking floor.
measure_running() {
    local f=$OUT/running.txt
    : >"$f"
    start_program floor "$BIN/bench_bare_window" --ticking
    local floor_pid=$LAST_PID
    start_program bare "$BIN/bench_bare_window"
    local bare_pid=$LAST_PID
    start_app "$OUT/trace-idle.txt"
    find_window "$floor_pid" '^Bare window$'
    find_window "$bare_pid" '^Bare window$'
    sleep 2

    snapshot "$APP_PID" "$f" halted0
    snapshot "$bare_pid" "$f" bare0
    sleep 10
    snapshot "$APP_PID" "$f" halted1
    snapshot "$bare_pid" "$f" bare1
    stop_pid "$bare_pid"

    press_f1
    wait_for_trace ' start$' 5 || fail "Start did not take"
    sleep 0.5
    snapshot "$APP_PID" "$f" timing0
    snapshot "$floor_pid" "$f" floor0
    wait_for_second "$OUT/trace-idle.txt" 60 75 || fail "the clock did not reach 01 : 00"
    sleep 0.3
    snapshot "$APP_PID" "$f" timing1
    snapshot "$floor_pid" "$f" floor1
    stop_pid "$floor_pid"

    press_f1
    sleep 1
    snapshot "$APP_PID" "$f" stopped0
    sleep 10
    snapshot "$APP_PID" "$f" stopped1
    stop_pid "$APP_PID"
}

# 4 (loaded): 60 ticks with a busy loop keeping one core occupied.
measure_loaded() {
    start_app "$OUT/trace-loaded.txt"
    sleep 1
    ( while :; do :; done ) &
    local busy=$!
    E2E_PIDS+=("$busy")
    sleep 1
    press_f1
    wait_for_second "$OUT/trace-loaded.txt" 60 75 || fail "the loaded clock did not reach 01 : 00"
    stop_pid "$busy"
    stop_pid "$APP_PID"
}

# "k offset_ms" for each of the first 60 clock texts after the last Start in trace $1.
tick_offsets() {
    awk '$2 == "start" { s = $1; n = 0; next }
         s && $2 == "clock" && $4 == ":" && n < 60 { k = $3 * 60 + $5; n++; print k, $1 - s - 1000 * k }' "$1"
}

# 5: twenty speeches on the manual range 0 to 1 minutes, so that the first tick after each Start
# lights the green lamp and starts its cue; the null sink's monitor is recorded throughout.
measure_cues() {
    local runs=$1 i
    mkfifo "$E2E_TMP/pcm"
    start_program onsets sh -c "exec '$BIN/bench_pcm_onsets' <'$E2E_TMP/pcm' >'$OUT/onsets.txt'"
    local onsets_pid=$LAST_PID
    start_program parec sh -c "exec parec -d nullsink.monitor --raw --format=s16le --rate=48000 --channels=1 \
        --latency-msec=5 >'$E2E_TMP/pcm'"
    local parec_pid=$LAST_PID
    start_app "$OUT/trace-cues.txt"
    sleep 2.5 # an idle null sink takes up to 2 s to deliver its first samples to a new recorder

    click_in "$APP_WID" $MANUAL_RADIO_XY
    click_in "$APP_WID" $MANUAL_MAX_XY
    xdotool key --window "$APP_WID" Up
    for ((i = 1; i <= runs; i++)); do
        click_in "$APP_WID" $START_XY
        wait_until "[ \$(grep -c 'Green lamp lit' '$OUT/trace-cues.txt') -ge $i ]" 5 || fail "cue run $i: no green lamp"
        sleep 0.9
        click_in "$APP_WID" $STOP_XY
        sleep 0.2
    done
    # Halted again, once the last cue has played out: does the sound connection keep waking the
    # program?
    sleep 5
    snapshot "$APP_PID" "$OUT/running.txt" aftercues0
    sleep 10
    snapshot "$APP_PID" "$OUT/running.txt" aftercues1
    stop_pid "$APP_PID"
    stop_pid "$parec_pid"
    wait "$onsets_pid" 2>/dev/null || true
}

# "latency_ms" for each green lamp in the cue trace: to the first sound that reached the recorder after it.
cue_latencies() {
    awk 'FNR == NR { if ($0 ~ /^onset_ms=/) { sub(/onset_ms=/, "", $1); on[++n] = $1 } next }
         /Green lamp lit/ { for (i = 1; i <= n; i++) if (on[i] >= $1 - 1 && on[i] < $1 + 1000) { printf "%.2f\n", on[i] - $1; break } }' \
        "$OUT/onsets.txt" "$OUT/trace-cues.txt"
}

# 6: Save and Print of 10,000 entries.
measure_report() {
    "$BIN/bench_report_scale" "$E2E_TMP/report" 10000 "$1" "$2" >"$OUT/report.txt" 2>"$E2E_TMP/report.log" \
        || fail "report scale: $(tail -5 "$E2E_TMP/report.log")"
}

# 2 and 7 (meeting): three simulated hours, with a print server of its own whose PDF printer is
# the default, so that Print opens its dialog (the meeting cancels it: nothing is printed there).
# Without the print server (cups, cups-client, printer-driver-cups-pdf) the meeting opens no
# print dialog. Then the meeting's floor (bench_meeting_floor) beside the same servers.
measure_meeting() {
    local cups_pid=""
    if command -v cupsd >/dev/null && command -v lpadmin >/dev/null; then
        # The checks' own print server (tests/e2e/lib/core.sh), without the rest of that file.
        # shellcheck disable=SC2034 # read by start_cups, cut from core.sh below
        E2E_PDF_DIR=$E2E_TMP/pdf
        # shellcheck source=/dev/null # two functions of core.sh, cut out of it
        source <(sed -n '/^cups_pdf_instance() {/,/^}/p; /^start_cups() {/,/^}/p' tests/e2e/lib/core.sh)
        start_cups
        cups_pid=${E2E_PIDS[-1]}
    fi
    "$BIN/bench_meeting" "$E2E_TMP/meeting" >"$OUT/meeting.txt" 2>"$E2E_TMP/meeting.log" \
        || fail "meeting: $(tail -5 "$E2E_TMP/meeting.log")"
    # Its floor, beside the same print server and sound server: the bare window once it has printed
    # and played a sound.
    "$BIN/bench_meeting_floor" "$E2E_TMP/meeting-floor" >"$OUT/meeting-floor.txt" 2>"$E2E_TMP/meeting-floor.log" \
        || fail "meeting floor: $(tail -5 "$E2E_TMP/meeting-floor.log")"
    if [ -n "$cups_pid" ]; then
        stop_pid "$cups_pid"
        unset CUPS_SERVER
    fi
}

# 3 (speaker view): 60 s of a running clock with the speaker view full-screen on a 1920 × 1080
# monitor (a second X server split into a 1280 × 1024 and a 1920 × 1080 monitor, the view on the
# second), beside the ticking-label floor on the same server.
measure_speaker_view() {
    local f=$OUT/running.txt main_display=$DISPLAY
    E2E_SCREEN=3200x1080x24 start_xvfb
    local xvfb_pid=${E2E_PIDS[-1]}
    split_monitors
    start_program viewfloor "$BIN/bench_bare_window" --ticking
    local floor_pid=$LAST_PID
    start_app "$OUT/trace-view.txt"
    find_window "$floor_pid" '^Bare window$'
    xdotool windowfocus --sync "$APP_WID"
    xdotool key --window "$APP_WID" F5
    find_window "$APP_PID" '^Lecternlamp speaker view$'
    wait_until "xwininfo -id $WID | grep -q 'Width: 1920'" 10 || fail "the speaker view did not go full-screen"
    sleep 2

    press_f1
    wait_for_trace ' start$' 5 || fail "Start did not take with the speaker view open"
    sleep 0.5
    snapshot "$APP_PID" "$f" view0
    snapshot "$floor_pid" "$f" viewfloor0
    wait_for_second "$OUT/trace-view.txt" 60 75 || fail "the clock did not reach 01 : 00 with the speaker view open"
    sleep 0.3
    snapshot "$APP_PID" "$f" view1
    snapshot "$floor_pid" "$f" viewfloor1
    stop_pid "$floor_pid"
    stop_pid "$APP_PID"
    stop_pid "$xvfb_pid"
    export DISPLAY=$main_display
}
