# shellcheck shell=bash
# The lectern page's measurements of bench/run.sh: a phone's browser following the clock, and fifty
# of them at once. Sourced after measure.sh (press_f1, snapshot, wait_for_second, the controls'
# places); each writes its raw results into $OUT and leaves nothing running. Every page is opened
# on loopback: the server listens on every interface, and nothing here goes beyond 127.0.0.1.

LECTERN_CLIENTS=50
MANUAL_MIN_XY="786 284"

# Clicks the main window at client point "$1" ("X Y").
click_at() {
    local x y
    read -r x y <<<"$1"
    click_in "$APP_WID" "$x" "$y"
}

# Sets the main window's manual range to $1 to $2 minutes (from the spin boxes' 0 to 0); before
# the lectern page opens, whose window may cover the range panel.
choose_manual_range() {
    local i
    click_at "$MANUAL_RADIO_XY"
    # shellcheck disable=SC2153 # measure.sh places it
    click_at "$MANUAL_MAX_XY"
    for ((i = 0; i < $2; i++)); do xdotool key --window "$APP_WID" Up; done
    click_at "$MANUAL_MIN_XY"
    for ((i = 0; i < $1; i++)); do xdotool key --window "$APP_WID" Up; done
    # A spin box keeps the function keys to itself (as in the original); the range's button passes
    # them on to the window.
    click_at "$MANUAL_RADIO_XY"
}

# The addresses in the lectern page's QR codes, one a line, as a phone's camera reads them.
lectern_codes() {
    import -window "$LECTERN_WID" png:- 2>/dev/null | zbarimg -q --raw - 2>/dev/null
}

# Opens the lectern page with F6 and reads its view page's address from the window's code, with
# the host made 127.0.0.1; sets LECTERN_WID, LECTERN_VIEW_URL and LECTERN_SOCKET_URL.
open_lectern_page() {
    local view
    xdotool windowfocus --sync "$APP_WID"
    xdotool key --window "$APP_WID" F6
    find_window "$APP_PID" '^Lecternlamp lectern page$'
    LECTERN_WID=$WID
    wait_until "lectern_codes | grep -q '/view\$'" 20 || fail "no view page's address in the lectern page's codes"
    view=$(lectern_codes | grep '/view$' | head -n1)
    LECTERN_VIEW_URL=$(sed -E 's#^http://(\[[^]]*\]|[^/:]+):#http://127.0.0.1:#' <<<"$view")
    LECTERN_SOCKET_URL=$(sed -E 's#^http://#ws://#; s#/view$#/socket#' <<<"$LECTERN_VIEW_URL")
    echo "  the view page is on $(sed -E 's#^(http://[^/]+)/.*#\1#' <<<"$LECTERN_VIEW_URL")" >&2
}

# "rss_kb=... hwm_kb=..." of process $1 now: its resident memory and the peak of it so far.
memory_of() {
    awk '$1 == "VmRSS:" { r = $2 } $1 == "VmHWM:" { h = $2 } END { print "rss_kb=" r " hwm_kb=" h }' "/proc/$1/status"
}

# The network libraries that process $1 has mapped, by base name with commas between ("none" for
# none): the program itself links none of them, the lectern page's plugin brings them in.
network_libraries() {
    local found
    found=$(grep -oE '(libQt6Network|libcivetweb|libqrencode)[^/ ]*$' "/proc/$1/maps" | sort -u | paste -sd, -)
    echo "${found:-none}"
}

# 8: a three-minute speech on the manual range 1 to 3 minutes (green, yellow and red all come)
# with the view page open in headless Chromium on loopback; bench/lectern_paint.py notes the
# browser's frame after each state message, joined afterwards with the program's trace.
measure_lectern_paint() {
    local ready=$E2E_TMP/paint-ready stop=$E2E_TMP/paint-stop
    start_app "$OUT/trace-lectern.txt"
    choose_manual_range 1 3
    open_lectern_page
    start_program browser /usr/bin/python3 bench/lectern_paint.py record --url "$LECTERN_VIEW_URL" \
        --out "$OUT/lectern-paint-raw.txt" --ready "$ready" --stop "$stop" --timeout 400
    local browser_pid=$LAST_PID
    wait_until "[ -s '$ready' ] || e2e_gone $browser_pid" 60
    [ -s "$ready" ] || fail "the browser did not open the view page: $(tail -n 5 "$E2E_TMP/browser.log")"
    press_f1
    wait_for_trace ' start$' 5 || fail "Start did not take with the lectern page open"
    wait_for_second "$OUT/trace-lectern.txt" 182 200 || fail "the clock did not reach 03 : 02"
    sleep 0.5
    touch "$stop"
    wait "$browser_pid" || fail "the browser's notes were not written: $(tail -n 5 "$E2E_TMP/browser.log")"
    press_f1
    stop_pid "$APP_PID"
    /usr/bin/python3 bench/lectern_paint.py latencies "$OUT/lectern-paint-raw.txt" "$OUT/trace-lectern.txt" \
        >"$OUT/lectern-paint.txt"
}

# 9: 60 s of a running clock with the page open and $LECTERN_CLIENTS view sockets following it
# (bench_lectern_load), beside a ticking label started at the same moment: processor, memory,
# tick offsets, and each tick's arrival at the sockets. The program's memory is read before F6
# too, with the page off, the clock halted as after start-up.
measure_lectern_load() {
    local f=$OUT/running.txt
    start_program lecternfloor "$BIN/bench_bare_window" --ticking
    local floor_pid=$LAST_PID
    start_app "$OUT/trace-lectern-load.txt"
    find_window "$floor_pid" '^Bare window$'
    sleep 2
    echo "off $(memory_of "$APP_PID")" >"$OUT/lectern-memory.txt"
    echo "off $(network_libraries "$APP_PID")" >"$OUT/lectern-libraries.txt"
    open_lectern_page
    echo "opened $(network_libraries "$APP_PID")" >>"$OUT/lectern-libraries.txt"
    : >"$OUT/lectern-load.txt"
    start_program load sh -c "exec '$BIN/bench_lectern_load' --url '$LECTERN_SOCKET_URL' \
        --clients $LECTERN_CLIENTS --seconds 200 >'$OUT/lectern-load.txt'"
    local load_pid=$LAST_PID
    wait_until "grep -q '^all_connected ' '$OUT/lectern-load.txt' || e2e_gone $load_pid" 30
    grep -q '^all_connected ' "$OUT/lectern-load.txt" \
        || fail "not every socket connected: $(tail -n 3 "$OUT/lectern-load.txt" "$E2E_TMP/load.log")"
    echo "opened $(memory_of "$APP_PID")" >>"$OUT/lectern-memory.txt"

    press_f1
    wait_for_trace ' start$' 5 || fail "Start did not take with the lectern page open"
    sleep 0.5
    snapshot "$APP_PID" "$f" lectern0
    snapshot "$floor_pid" "$f" lecternfloor0
    local second
    for second in 15 30 45; do
        wait_for_second "$OUT/trace-lectern-load.txt" $second 75 || fail "the clock did not reach $second s"
        echo "at=$second $(memory_of "$APP_PID")" >>"$OUT/lectern-memory.txt"
    done
    wait_for_second "$OUT/trace-lectern-load.txt" 60 75 || fail "the clock did not reach 01 : 00 with the page open"
    sleep 0.3
    snapshot "$APP_PID" "$f" lectern1
    snapshot "$floor_pid" "$f" lecternfloor1
    echo "at=60 $(memory_of "$APP_PID")" >>"$OUT/lectern-memory.txt"
    stop_pid "$floor_pid"
    kill "$load_pid"
    wait "$load_pid" 2>/dev/null || true
    press_f1
    stop_pid "$APP_PID"
}

# "client_ms" for each tick after the last Start in trace $1: from the clock-text change to its
# state's arrival at the last of the sockets in load file $2.
lectern_arrivals() {
    awk 'FNR == NR { if ($2 == "start") { delete t; s = 1 } else if (s && $2 == "clock") { k = $3 $4 $5; if (!(k in t)) t[k] = $1 } next }
         $1 == "state" { split($3, a, "="); split($4, c, "=")
                         if ((c[2] in t) && a[2] / 1000 >= t[c[2]]) { d = a[2] / 1000 - t[c[2]]; if (d > last[c[2]]) last[c[2]] = d } }
         END { for (k in last) printf "%s %.2f\n", k, last[k] }' "$1" "$2" | sort
}
