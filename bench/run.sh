#!/usr/bin/env bash
# Lecternlamp's benchmarks, in one command: installs what is missing, builds the program and the
# benchmark tools into build-bench/ (Release), measures the program beside a bare Qt window under a
# private Xvfb and PulseAudio, and prints the table of figures (also kept in bench/out/table.md,
# with the raw results beside it, and the tick-offset plot in bench/out/tick-offsets.png).
#   bash bench/run.sh [--publish]
# --publish also writes the table into docs/performance.md and the plot to
# bench/tick-offsets.png.
# About ten minutes after the build (five of them the lectern page's: a three-minute speech in a
# browser and a minute with fifty sockets); the 60-second measurements run once each.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
PUBLISH=""
[ "${1:-}" = "--publish" ] && PUBLISH=1

STARTUP_RUNS=7
CUE_RUNS=20
SAVE_RUNS=5
PRINT_RUNS=3

install_packages build session bench
echo "Building into build-bench/ ..." >&2
build_preset bench
BUILD=$(preset_dir bench)
APP=$BUILD/lecternlamp
BIN=$BUILD/bench
OUT=$ROOT/bench/out
mkdir -p "$OUT"
rm -f "$OUT"/*.txt

source bench/lib.sh
source bench/measure.sh
source bench/lectern.sh
source tests/e2e/lib/desktop.sh
start_xvfb
start_pulse
load_before=$(cut -d' ' -f1 /proc/loadavg)
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# --- measurements --------------------------------------------------------------------------------
echo "1, 2. Start-up and memory ($STARTUP_RUNS runs each) ..." >&2
measure_startup $STARTUP_RUNS
echo "3, 4. Processor while timing and halted, tick offsets idle (about 90 s) ..." >&2
measure_running
echo "3. Processor while timing with the speaker view full-screen (about 70 s) ..." >&2
measure_speaker_view
echo "4. Tick offsets with the other core loaded (about 65 s) ..." >&2
measure_loaded
echo "5. Cue latency ($CUE_RUNS cues) ..." >&2
measure_cues $CUE_RUNS
echo "6. Report of 10,000 entries: Save and Print ..." >&2
measure_report $SAVE_RUNS $PRINT_RUNS
echo "2. A simulated three-hour meeting ..." >&2
measure_meeting
echo "8. Lectern page: each tick to the browser's frame, over a three-minute speech (about 200 s) ..." >&2
measure_lectern_paint
echo "9. Lectern page with $LECTERN_CLIENTS view sockets: processor, memory, ticks (about 70 s) ..." >&2
measure_lectern_load

# --- figures -------------------------------------------------------------------------------------
pick() { { grep "^$1 " "$OUT/startup.txt" || true; } | field "$2"; }
startup_app=$(pick app startup_ms | median)
startup_bare=$(pick bare startup_ms | median)
hwm_app=$(pick app hwm_kb | median)
hwm_bare=$(pick bare hwm_kb | median)

snap() { { grep "^$1 " "$OUT/running.txt" || true; } | field "$2"; }
share() { # percent of one core between snapshots $1 and $2
    awk -v c0="$(snap "$1" cpu_ns)" -v c1="$(snap "$2" cpu_ns)" -v t0="$(snap "$1" at_us)" -v t1="$(snap "$2" at_us)" \
        'BEGIN { printf "%.3f", (c1 - c0) / ((t1 - t0) * 1000) * 100 }'
}
wakeups() { echo $(($(snap "$2" wakeups) - $(snap "$1" wakeups))); }
cpu_app=$(share timing0 timing1)
cpu_floor=$(share floor0 floor1)
cpu_view=$(share view0 view1)
cpu_view_floor=$(share viewfloor0 viewfloor1)
wake_start=$(wakeups halted0 halted1)
wake_stop=$(wakeups stopped0 stopped1)
wake_cues=$(wakeups aftercues0 aftercues1)
wake_bare=$(wakeups bare0 bare1)
{
    echo "after start-up:"; thread_wakeups halted0 halted1
    echo "after Stop:"; thread_wakeups stopped0 stopped1
    echo "after the cues:"; thread_wakeups aftercues0 aftercues1
} >"$OUT/halted-wakeups.txt"

tick_offsets "$OUT/trace-idle.txt" >"$OUT/ticks-idle.txt"
tick_offsets "$OUT/trace-loaded.txt" >"$OUT/ticks-loaded.txt"
ticks_idle=$(count <"$OUT/ticks-idle.txt")
ticks_loaded=$(count <"$OUT/ticks-loaded.txt")
tick_idle_med=$(awk '{ print $2 }' "$OUT/ticks-idle.txt" | median)
tick_idle_max=$(awk '{ print $2 }' "$OUT/ticks-idle.txt" | maximum)
tick_loaded_med=$(awk '{ print $2 }' "$OUT/ticks-loaded.txt" | median)
tick_loaded_max=$(awk '{ print $2 }' "$OUT/ticks-loaded.txt" | maximum)

cue_latencies >"$OUT/cue-latency.txt"
cues=$(count <"$OUT/cue-latency.txt")
cue_med=$(median <"$OUT/cue-latency.txt")
cue_max=$(maximum <"$OUT/cue-latency.txt")
cue_piece=$(field median_piece_ms <"$OUT/onsets.txt")

save_med=$(field save_ms <"$OUT/report.txt" | median)
print_med=$(field print_ms <"$OUT/report.txt" | median)
print_max=$(field print_ms <"$OUT/report.txt" | maximum)

meeting_line() { { grep "^meeting t=$1h " "$OUT/meeting.txt" || true; } | field "$2"; }
meet_start=$(meeting_line 0.0 rss_kb)
meet_half=$(meeting_line 0.5 rss_kb)
meet_end=$(meeting_line 3.0 rss_kb)
meet_hwm=$(meeting_line 3.0 hwm_kb)
meet_wall=$(field wall_s <"$OUT/meeting.txt")
# The meeting's floor: the bare window once it has printed and played a sound (bench_meeting_floor).
meet_floor=$({ grep '^floor rss_kb=' "$OUT/meeting-floor.txt" || true; } | field rss_kb)
memory_line() { { grep "^meeting memory at=$1 " "$OUT/meeting.txt" || true; } | field "$2"; }
heap_start=$(memory_line start heap_kb)
heap_end=$(memory_line end heap_kb)
opening() { { grep "^meeting opening window=$1 " "$OUT/meeting.txt" || true; } | field "$2"; }
opening_row() { # $1 the window, $2 what opens it
    local first second later count
    first=$(opening "$1" first_ms) second=$(opening "$1" second_ms)
    later=$(opening "$1" later_median_ms) count=$(opening "$1" openings)
    if [ -z "$count" ] || [ "$count" -lt 2 ]; then
        echo "| 7 | $2: first / second opening | not measured | | | second ≤ first + 50 ms | - | ${count:-0} openings |"
        return
    fi
    echo "| 7 | $2: first / second opening (later median) | $(fmt "$first" 1) / $(fmt "$second" 1) ms ($(fmt "$later" 1) ms) | | | second ≤ first + 50 ms | $(met "$second <= $first + 50") | $count openings in the meeting |"
}

paint_ticks=$(grep -c '^tick ' "$OUT/lectern-paint.txt" || true)
paint_med=$(grep '^tick ' "$OUT/lectern-paint.txt" | field ms | median)
paint_max=$(grep '^tick ' "$OUT/lectern-paint.txt" | field ms | maximum)
paint_unshown=$(grep '^tick ' "$OUT/lectern-paint.txt" | grep -c 'text_shown=0' || true)
colour_ms() { { grep "^colour signal=$1 " "$OUT/lectern-paint.txt" || true; } | field ms; }
colour_green=$(colour_ms green) colour_yellow=$(colour_ms yellow) colour_red=$(colour_ms red)
colour_worst=$(grep '^colour ' "$OUT/lectern-paint.txt" | field ms | maximum)
colour_count=$(grep -c '^colour ' "$OUT/lectern-paint.txt" || true)
paint_offset=$(head -n1 "$OUT/lectern-paint-raw.txt")

cpu_lectern=$(share lectern0 lectern1)
cpu_lectern_floor=$(share lecternfloor0 lecternfloor1)
lectern_memory() { { grep "^$1 " "$OUT/lectern-memory.txt" || true; } | field "$2"; }
lectern_hwm_off=$(lectern_memory off hwm_kb)
lectern_rss_opened=$(lectern_memory opened rss_kb)
lectern_hwm=$(lectern_memory at=60 hwm_kb)
lectern_steady=$(grep '^at=' "$OUT/lectern-memory.txt" | field rss_kb | median)
tick_offsets "$OUT/trace-lectern-load.txt" >"$OUT/ticks-lectern.txt"
ticks_lectern=$(count <"$OUT/ticks-lectern.txt")
tick_lectern_med=$(awk '{ print $2 }' "$OUT/ticks-lectern.txt" | median)
tick_lectern_max=$(awk '{ print $2 }' "$OUT/ticks-lectern.txt" | maximum)
lectern_arrivals "$OUT/trace-lectern-load.txt" "$OUT/lectern-load.txt" >"$OUT/lectern-arrivals.txt"
arrival_med=$(awk '{ print $2 }' "$OUT/lectern-arrivals.txt" | median)
arrival_max=$(awk '{ print $2 }' "$OUT/lectern-arrivals.txt" | maximum)
load_summary=$(grep '^summary ' "$OUT/lectern-load.txt" || true)
libraries_off=$({ grep '^off ' "$OUT/lectern-libraries.txt" || true; } | cut -d' ' -f2)
libraries_opened=$({ grep '^opened ' "$OUT/lectern-libraries.txt" || true; } | cut -d' ' -f2)

mb() { awk -v k="$1" 'BEGIN { if (k == "") print "-"; else printf "%.1f", k / 1024 }'; }
met() { awk "BEGIN { print ($1) ? \"yes\" : \"**no**\" }"; }
r_startup=$(ratio "$startup_app" "$startup_bare")
r_mem=$(ratio "$hwm_app" "$hwm_bare")
r_meet=$(ratio "$meet_end" "$meet_floor")
r_cpu=$(ratio "$cpu_app" "$cpu_floor")
r_view=$(ratio "$cpu_view" "$cpu_view_floor")
r_lectern=$(ratio "$cpu_lectern" "$cpu_lectern_floor")
r_lectern_mem=$(ratio "$lectern_hwm" "$hwm_bare")
r_lectern_off=$(ratio "$lectern_hwm_off" "$hwm_bare")
growth=$((meet_end - meet_half))

# --- table ---------------------------------------------------------------------------------------
{
    echo "| # | Figure | Lecternlamp | Floor | Ratio | Target | Met | Runs |"
    echo "|---|---|---|---|---|---|---|---|"
    echo "| 1 | Start-up: exec to first paint | $(fmt "$startup_app" 1) ms | $(fmt "$startup_bare" 1) ms (bare window) | $r_startup × | ≤ 1.3 × | $(met "$r_startup <= 1.3") | median of $STARTUP_RUNS each |"
    echo "| 2 | Peak resident memory after start-up | $(mb "$hwm_app") MB | $(mb "$hwm_bare") MB (bare window) | $r_mem × | ≤ 1.3 × | $(met "$r_mem <= 1.3") | median of $STARTUP_RUNS each |"
    echo "| 2 | Resident memory after a 3-hour meeting | $(mb "$meet_end") MB (peak $(mb "$meet_hwm") MB) | $(mb "$meet_floor") MB (bare window, printed once, one sound) | $r_meet × | ≤ 1.1 × | $(met "$r_meet <= 1.1") | 1 simulated meeting ($(fmt "$meet_wall" 0) s) |"
    echo "| 2 | Heap after the meeting, against after start-up | $(mb "$heap_end") MB (start-up $(mb "$heap_start") MB) | | | within 1 MB | $(met "${heap_end:-0} - ${heap_start:-0} <= 1024") | 1 simulated meeting |"
    echo "| 2 | Growth over the meeting (0.5 h to 3 h) | $(mb "$growth") MB (start $(mb "$meet_start"), 0.5 h $(mb "$meet_half"), 3 h $(mb "$meet_end")) | | | none | $(met "$growth <= 256") | 1 simulated meeting |"
    echo "| 3 | Processor while timing | $(fmt "$cpu_app" 3) % of a core | $(fmt "$cpu_floor" 3) % (ticking label) | $r_cpu × | ≤ 1.5 × | $(met "$r_cpu <= 1.5") | 1 run of 60 s, side by side |"
    echo "| 3 | Processor while timing, speaker view full-screen on 1920 × 1080 | $(fmt "$cpu_view" 3) % of a core | $(fmt "$cpu_view_floor" 3) % (ticking label) | $r_view × | ≤ 2 × | $(met "$r_view <= 2") | 1 run of 60 s, side by side |"
    echo "| 3 | Wake-ups in 10 s halted: after start-up / after Stop / after cues | $wake_start / $wake_stop / $wake_cues | $wake_bare (bare window) | | no timer | $(met "$wake_start <= $wake_bare + 2 && $wake_stop <= $wake_bare + 2 && $wake_cues <= $wake_bare + 2") | 1 run each |"
    echo "| 4 | Tick offset from the true second, idle: median / worst | $(fmt "$tick_idle_med" 0) / $(fmt "$tick_idle_max" 0) ms | | | < 5 / < 20 ms | $(met "$tick_idle_med < 5 && $tick_idle_max < 20") | $ticks_idle ticks, 1 run |"
    echo "| 4 | Tick offset, other core loaded: median / worst | $(fmt "$tick_loaded_med" 0) / $(fmt "$tick_loaded_max" 0) ms | | | < 5 / < 20 ms | $(met "$tick_loaded_med < 5 && $tick_loaded_max < 20") | $ticks_loaded ticks, 1 run |"
    echo "| 5 | Cue latency, tick to first sample in the sink: median / worst | $(fmt "$cue_med" 1) / $(fmt "$cue_max" 1) ms | | | median < 30 ms | $(met "$cue_med < 30") | $cues cues (recorded in pieces of $(fmt "$cue_piece" 1) ms) |"
    echo "| 6 | Save of a 10,000-entry report | $(fmt "$save_med" 1) ms | | | < 100 ms | $(met "$save_med < 100") | median of $SAVE_RUNS |"
    echo "| 6 | Print of a 10,000-entry report to PDF | $(fmt "$print_med" 0) ms (worst $(fmt "$print_max" 0)) | | | < 3000 ms | $(met "$print_med < 3000") | median of $PRINT_RUNS |"
    opening_row report "Report window (T-Report to painted)"
    opening_row save "Save dialog (Save to painted)"
    opening_row print "Print dialog (Print to painted)"
    echo "| 8 | Lectern page: tick to the browser's frame showing it, median / worst | $(fmt "$paint_med" 1) / $(fmt "$paint_max" 1) ms | | | ≤ 50 / ≤ 150 ms | $(met "$paint_ticks > 0 && $paint_med <= 50 && $paint_max <= 150") | $paint_ticks ticks of a 3-minute speech, headless Chromium on loopback$([ "${paint_unshown:-0}" -eq 0 ] || echo ", $paint_unshown not in the frame's text") |"
    echo "| 8 | Lectern page: lamp lit to the frame in its colour, green / yellow / red | $(fmt "$colour_green" 1) / $(fmt "$colour_yellow" 1) / $(fmt "$colour_red" 1) ms | | | ≤ 150 ms | $(met "$colour_count == 3 && $colour_worst <= 150") | the same speech |"
    echo "| 9 | Processor while timing, lectern page open with $LECTERN_CLIENTS view sockets | $(fmt "$cpu_lectern" 3) % of a core | $(fmt "$cpu_lectern_floor" 3) % (ticking label) | $r_lectern × | ≤ 1.5 × | $(met "$r_lectern <= 1.5") | 1 run of 60 s, side by side (page off: $r_cpu ×, row 3) |"
    echo "| 9 | Peak resident memory, page open with $LECTERN_CLIENTS sockets after 60 s | $(mb "$lectern_hwm") MB (steady $(mb "$lectern_steady") MB) | $(mb "$hwm_bare") MB (bare window) | $r_lectern_mem × | ≤ 1.3 × | $(met "$r_lectern_mem <= 1.3") | the same run; before F6 $(mb "$lectern_hwm_off") MB ($r_lectern_off ×), just after the sockets connected $(mb "$lectern_rss_opened") MB |"
    echo "| 9 | Tick offset, page open with $LECTERN_CLIENTS sockets: median / worst | $(fmt "$tick_lectern_med" 0) / $(fmt "$tick_lectern_max" 0) ms | | | < 5 / < 20 ms | $(met "$tick_lectern_med < 5 && $tick_lectern_max < 20") | $ticks_lectern ticks, the same run |"
    echo "| 9 | Tick to its state at the last of the $LECTERN_CLIENTS sockets: median / worst | $(fmt "$arrival_med" 1) / $(fmt "$arrival_max" 1) ms | | | | | $(count <"$OUT/lectern-arrivals.txt") ticks; $(sed -E 's/^summary //' <<<"$load_summary") |"
} >"$OUT/table.md"

machine="$(lscpu | sed -n 's/^Model name: *//p' | head -n1), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo); Debian $(cat /etc/debian_version), Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null | cut -d+ -f1); Xvfb, PulseAudio null sink; $(date -u +%Y-%m-%d); load average $load_before before, $(cut -d' ' -f1 /proc/loadavg) after"
echo "$machine" >"$OUT/machine.txt"

if command -v gnuplot >/dev/null; then
    gnuplot <<PLOT
set terminal pngcairo size 720,360 font "DejaVu Sans,10" noenhanced
set output "$OUT/tick-offsets.png"
set title "Clock-text change after each true second since Start"
set xlabel "tick (seconds since Start)"
set ylabel "offset (ms)"
set xrange [0:61]
set yrange [0:*]
set grid ytics
set key below horizontal
plot "$OUT/ticks-idle.txt" using 1:2 with linespoints pt 7 ps 0.6 title "idle", \
     "$OUT/ticks-loaded.txt" using 1:2 with linespoints pt 5 ps 0.6 title "other core loaded"
PLOT
fi

echo
echo "Machine: $machine"
echo
cat "$OUT/table.md"
echo
echo "Lectern page: network libraries mapped before F6: $libraries_off; after: $libraries_opened"
echo "Lectern page: browser clock less CLOCK_MONOTONIC, $paint_offset"
echo
echo "Threads that woke while the clock was halted (10 s each):"
sed 's/^/  /' "$OUT/halted-wakeups.txt"
echo
echo "Resident memory of the meeting by mapping, after start-up and at its end (kB; mappings over 64 kB), and of its floor:"
grep '^meeting memory ' "$OUT/meeting.txt" | sed 's/^meeting memory /  /'
grep '^meeting map ' "$OUT/meeting.txt" | awk '{ for (i = 3; i <= NF; i++) { split($i, f, "="); v[f[1]] = f[2] }
    printf "  %-34s %-6s %7d %7d %+7d\n", v["name"], v["kind"], v["start_kb"], v["end_kb"], v["change_kb"] }'
grep '^floor memory ' "$OUT/meeting-floor.txt" | sed 's/^floor memory /  floor: /'

if [ -n "$PUBLISH" ]; then
    [ -f "$OUT/tick-offsets.png" ] && cp "$OUT/tick-offsets.png" bench/tick-offsets.png
    # The figures have one home, the performance page, between its two markers.
    page=docs/performance.md
    grep -q '<!-- figures:begin -->' "$page" || die "$page has no <!-- figures:begin --> marker"
    awk -v table="$OUT/table.md" -v machine="$machine" '
        /<!-- figures:begin -->/ { print; print ""; print "Machine: " machine; print ""
                                   while ((getline line < table) > 0) print line; print ""; skip = 1; next }
        /<!-- figures:end -->/ { skip = 0 }
        !skip' "$page" >"$OUT/performance.md" && cp "$OUT/performance.md" "$page"
    echo
    echo "Published to $page and bench/tick-offsets.png"
fi
