#!/usr/bin/env bash
# The lectern page's live server under input no browser sends (helpers/lectern_hostile.py, three
# rounds on loopback): malformed and oversized HTTP, half-open and held connections, WebSocket
# handshakes and frames that break the protocol, and text on the control socket that is no
# command. Afterwards the program is alive and its window answers, the timer was not touched (no
# Start, the clock as it was), the server still serves the page, and the program's memory has not
# grown without bound.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

ROUNDS=3
# Room for what a few thousand refused requests leave in malloc's free lists; a leak of every
# request would pass it.
RSS_GROWTH_LIMIT_KB=32768

# A sanitized build keeps freed memory aside for a while to catch its use (256 MB by default): a
# small quarantine keeps the figure about the program.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

rss_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$APP_PID/status"; }

start_xvfb
start_accessibility
start_app
xdotool windowfocus --sync "$APP_WID"
xdotool key F6
wait_until 'URLS=$(a11y lectern 2>/dev/null) && grep -q "^control http" <<<"$URLS"' 15 ||
    fail "F6 showed no lectern page addresses"
control=$(sed -n 's/^control //p' <<<"$URLS")
# The server on loopback: the same port, the control page's secret.
control="http://127.0.0.1:${control#http://*:}"
clock_before=$(a11y clock)
starts_before=$(grep -c ' start$' "$LECTERNLAMP_TRACE" || true)
rss_before=$(rss_kb)

timeout 150 /usr/bin/python3 "$E2E_HELPERS/lectern_hostile.py" "$control" "$ROUNDS" >"$E2E_TMP/hostile.log" 2>&1 ||
    fail "the hostile input run failed: $(tail -n 20 "$E2E_TMP/hostile.log")"
cat "$E2E_TMP/hostile.log"

e2e_gone "$APP_PID" && fail "the program ended under the hostile input: $(tail -n 20 "$E2E_TMP/app.log")"
wait_for_a11y clock "$clock_before" 10 || fail "the clock reads '$(a11y clock)', not '$clock_before' as before"
[ "$(grep -c ' start$' "$LECTERNLAMP_TRACE" || true)" = "$starts_before" ] || fail "the hostile input started the clock"
rss_after=$(rss_kb)
echo "resident memory: $rss_before kB before, $rss_after kB after $ROUNDS rounds"
[ $((rss_after - rss_before)) -le $RSS_GROWTH_LIMIT_KB ] ||
    fail "the program grew by $((rss_after - rss_before)) kB under the hostile input"
# The window still works: F1 starts the clock.
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_until "grep -q ' clock 00 : 0[1-9]\$' '$LECTERNLAMP_TRACE'" 5 || fail "F1 did not start the clock after the hostile input"
echo "PASS"
