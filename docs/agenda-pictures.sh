#!/usr/bin/env bash
# Takes the README's picture of the agenda window from the real program under a private X server:
# an agenda of a contest with planned starts opened from a file (two speakers already timed, as a
# saved agenda keeps them), contest rules on, and Next speaker on the second, who started 3 min 2 s
# after his planned start: the plan line under the table says so, with the planned and expected
# ends, the same at every run (it reads the file's times, not the clock). Writes
# docs/agenda-window.png. Not a check; run it by hand after a change to how the window looks.
# Usage: bash docs/agenda-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)
source "$DOCS/../tests/e2e/lib/e2e.sh" "${1:-$DOCS/../build/lecternlamp}"

printf '%s\r\n' \
    'Name,Role,Range,No grace below,Time,Seconds,Last signal,Correction,Timed range,Start,Planned' \
    'Ana Sousa,Speaker,05 - 07 minutes,no,06:48,408,yellow,+5,05 - 07 minutes,2026-12-17 19:32:10,19:30' \
    'Ben Okafor,Speaker,05 - 07 minutes,no,07:41,461,red,0,05 - 07 minutes,2026-12-17 19:41:02,19:38' \
    'Chloé Martin,Evaluator,02 - 03 minutes,no,,,,,,,19:47' \
    'Dev Patel,Evaluator,02 - 03 minutes,no,,,,,,,19:50' \
    'Eun-ji Park,Table Topics,01 - 02 minutes,yes,,,,,,,19:53' >"$E2E_TMP/contest.csv"

start_xvfb
start_accessibility
start_app
xdotool windowmove --sync "$APP_WID" 0 0
xdotool windowfocus --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" '^Lecternlamp agenda$' 10
AGENDA_WID=$WID
[ "$(a11y press "Open…")" = pressed ] || fail "no Open…"
find_window "$APP_PID" '^Open agenda$' 10
wait_for_focus "$WID" || fail "the file dialog did not take the focus"
xdotool type --delay 5 "$E2E_TMP/contest.csv"
xdotool key Return
wait_until 'a11y table "Lecternlamp agenda" | grep -F "Eun-ji Park" >/dev/null' 10 || fail "the agenda did not open"
[ "$(a11y press "Contest rules")" = pressed ] || fail "no Contest rules"
for _ in 1 2; do
    [ "$(a11y press "Next speaker")" = pressed ] || fail "no Next speaker"
done
wait_until 'a11y checked | grep -xF "05 - 07 minutes" >/dev/null' 5 || fail "Next did not select 5 to 7 minutes"
PLAN='3 min 2 s behind plan. Planned end 19:55, expected end 19:58:02.'
wait_until '[ "$(a11y described "Lecternlamp agenda" Plan)" = "$PLAN" ]' 5 ||
    fail "the plan line reads '$(a11y described "Lecternlamp agenda" Plan)', not '$PLAN'"
/usr/bin/import -window "$AGENDA_WID" "$DOCS/agenda-window.png"
echo "written: $DOCS/agenda-window.png"
