#!/usr/bin/env bash
# A Stream Deck's buttons (Companion's "HTTP request", or any HTTP button) on the real program:
# with the lectern page shared (F6), `curl -X POST` on the control key's command address starts
# and stops the clock and the speech is recorded as F1 records it; the answer says whether the
# clock runs. A wrong key gets 403, a GET 405, a form posted from another site 403, and none of
# them moves the clock; a press while the name prompt waits gets 409 and runs nothing; a flood of
# presses runs the burst the rate allows and gets 429 after.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
click_control_in "$APP_WID" main 'Record Times'

xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" '^Lecternlamp lectern page$' 10
xdotool windowmove --sync "$WID" 1000 0
wait_until 'a11y lectern >"$E2E_TMP/addresses" 2>/dev/null && ! grep -q none "$E2E_TMP/addresses"' 10 \
    || fail "the lectern page window shows no addresses: $(cat "$E2E_TMP/addresses")"
CONTROL_URL=$(awk '$1 == "control" { print $2 }' "$E2E_TMP/addresses")
[[ $CONTROL_URL =~ ^http://[^/]+:([0-9]+)/([A-Za-z0-9_-]{22})/control$ ]] || fail "control address $CONTROL_URL"
PORT=${BASH_REMATCH[1]} KEY=${BASH_REMATCH[2]}
# From this computer, as Companion on the same laptop would press.
BASE="http://127.0.0.1:$PORT"

# Prints the status, the seconds from the request to its answer, then the body, of a request:
# curl's arguments $@.
ask() { curl -s --max-time 5 -o "$E2E_TMP/body" -w '%{http_code}\n%{time_total}\n' "$@"; cat "$E2E_TMP/body"; }

# Refused, and nothing runs.
STARTS=$(trace_count ' start$')
answer=$(ask -X POST "$BASE/AAAAAAAAAAAAAAAAAAAAAA/command/start-stop")
[[ $answer == 403$'\n'*'"ok":false'* ]] || fail "a wrong key was answered: $answer"
answer=$(ask "$BASE/$KEY/command/start-stop")
[[ $answer == 405$'\n'* ]] || fail "a GET was answered: $answer"
answer=$(ask -X POST -H 'Origin: http://timer.example.org' -H 'Content-Type: text/plain' --data-raw 'x=1' \
    "$BASE/$KEY/command/start-stop")
[[ $answer == 403$'\n'* ]] || fail "a form from another site was answered: $answer"
answer=$(ask -X POST "$BASE/$KEY/command/launch")
[[ $answer == 404$'\n'* ]] || fail "an unknown command was answered: $answer"
[ "$(trace_count ' start$')" = "$STARTS" ] || fail "a refused request started the clock"

# Start and Stop as Companion presses them: POST, no body.
answer=$(ask -X POST "$BASE/$KEY/command/start-stop")
[[ $answer == 200$'\n'* ]] || fail "Start by HTTP was answered: $answer"
echo "Start: answered in $(sed -n 2p <<<"$answer") s, the clock running" >&2
[[ $answer == *'"running":true'* ]] || fail "the answer to Start does not say the clock runs: $answer"
wait_for_trace ' start$' 5 || fail "the POST did not start the clock"
wait_for_trace 'clock 00 : 01$' 5 || fail "the clock did not run"
answer=$(ask -X POST "$BASE/$KEY/command/start-stop")
[[ $answer == 200$'\n'*'"running":false'* ]] || fail "Stop by HTTP was answered: $answer"
wait_for_trace ' stop$' 5 || fail "the POST did not stop the clock"
find_window "$APP_PID" '^Record Time$' 10
wait_for_focus "$WID" || fail "the name prompt did not take the focus"
# The prompt waits for the name, and the line takes the clock when it closes: a press now runs
# nothing (as F1 would not) and is told why.
STARTS=$(trace_count ' start$')
answer=$(ask -X POST "$BASE/$KEY/command/start-stop")
[[ $answer == 409$'\n'*'"error":"busy"'*'"reason":"The timer'\''s window is waiting for an answer"'* ]] \
    || fail "a press under the name prompt was answered: $answer"
[ "$(trace_count ' start$')" = "$STARTS" ] || fail "a press under the name prompt started the clock"
xdotool type --delay 20 "Button"
xdotool key Return

# A flood: reset (which moves nothing while stopped), 30 presses on one connection at once.
urls=()
for _ in $(seq 30); do urls+=(-X POST "$BASE/$KEY/command/reset" -o /dev/null -w '%{http_code}\n'); done
began=$(date +%s%N)
curl -s --max-time 10 "${urls[@]}" >"$E2E_TMP/flood"
took_ms=$((($(date +%s%N) - began) / 1000000))
done_count=$(grep -c '^200$' "$E2E_TMP/flood")
rate_count=$(grep -c '^429$' "$E2E_TMP/flood")
echo "flood: $done_count run, $rate_count refused with 429, in $took_ms ms" >&2
# At most the 10 of a burst, and one more for each fifth of a second the flood took; the presses
# before it may have taken some of the burst.
[ "$done_count" -ge 1 ] && [ "$done_count" -le $((10 + took_ms / 200 + 1)) ] \
    || fail "the flood ran $done_count of 30 in $took_ms ms"
[ $((done_count + rate_count)) = 30 ] || fail "the flood had other answers: $(sort "$E2E_TMP/flood" | uniq -c)"

click_control_in "$APP_WID" main T-Report
wait_for_trace ' report shown$' 5 || fail "T-Report did not show the report"
wait_until "report_has_speech '^  Button  -->  00 : 0[1-9]  '" 5 || fail "the report lacks the speech started and stopped by HTTP: $(a11y texts)"
echo "PASS: Start, Stop and a flood by HTTP on the real program, the refusals running nothing"
