#!/usr/bin/env bash
# The meeting's clock on the real program under Xvfb: an agenda with planned starts, opened
# through F7, Open and Qt's file dialog, shows them in its Planned column. Ana's speech on the
# manual range 0 - 0 minutes runs over it and, four seconds long, past Ben's planned start two
# seconds after hers. The plan line under the table, read over the accessibility bus, then gives
# how far from her plan Ana started, how late Ben started once he has spoken, and, while Chloé
# waits, how far ahead of her plan the meeting stands, each with the planned and expected ends.
# Every figure is worked out here from the planned times and the moments this check pressed
# Start; the export carries Planned beside the actual Start.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

AGENDA_TITLE='^Lecternlamp agenda$'
NAMES=("Ana Sousa" "Ben Okafor" "Chloé Martin")

# The planned starts, from the time of day now: Ana now, Ben two seconds later, so that a speech
# of four seconds makes him late; Chloé twenty minutes on, with her two-minute maximum the
# meeting's planned end.
NOW=$(date +%s)
PLANNED=("$NOW" "$((NOW + 2))" "$((NOW + 20 * 60))")
PLANNED_END=$((PLANNED[2] + 2 * 60))
clock_of() { date -d "@$1" +%H:%M:%S; }
printf '%s\r\n' 'Name,Role,Range,Planned' \
    "${NAMES[0]},Speaker,0 - 0,$(clock_of "${PLANNED[0]}")" \
    "${NAMES[1]},Evaluator,02 - 03 minutes,$(clock_of "${PLANNED[1]}")" \
    "${NAMES[2]},Table Topics,1 - 2,$(clock_of "${PLANNED[2]}")" >"$E2E_TMP/agenda.csv"

# A time of day as the agenda writes one: 19:30, or 19:30:15 when the seconds are not zero.
time_of_day() {
    local clock
    clock=$(clock_of "$1")
    [[ $clock == *:00 ]] && echo "${clock%:00}" || echo "$clock"
}
# The plan line for a lateness of $1 seconds (none when empty): "4 s behind plan.", "19 min 52 s
# ahead of plan." or "On plan.", then the planned end and the end moved by the lateness.
plan_line() {
    local late=${1:-0} seconds amount text=""
    seconds=${late#-}
    if [ "$seconds" -ge 60 ] && [ $((seconds % 60)) -ne 0 ]; then
        amount="$((seconds / 60)) min $((seconds % 60)) s"
    elif [ "$seconds" -ge 60 ]; then
        amount="$((seconds / 60)) min"
    else
        amount="$seconds s"
    fi
    if [ -n "${1:-}" ]; then
        if [ "$late" -gt 0 ]; then text="$amount behind plan. "
        elif [ "$late" -lt 0 ]; then text="$amount ahead of plan. "
        else text="On plan. "; fi
    fi
    echo "${text}Planned end $(time_of_day $PLANNED_END), expected end $(time_of_day $((PLANNED_END + late)))."
}
plan_shown() { a11y described "Lecternlamp agenda" Plan 2>/dev/null; }
# Whether the plan line reads as for one of the lateness figures from $1 to $2 (the seconds that
# whole seconds of the start could give), or as for none when they are empty; sets LATE to the
# figure it shows and SHOWN to what it reads.
plan_among() {
    local late
    SHOWN=$(plan_shown || true)
    [ -n "$1" ] || { [ "$SHOWN" = "$(plan_line)" ]; return; }
    for ((late = $1; late <= $2; late++)); do
        [ "$SHOWN" != "$(plan_line $late)" ] || { LATE=$late; return 0; }
    done
    return 1
}
# Waits until the plan line reads as plan_among $2 $3 wants; $1 says when.
expect_plan() {
    wait_until "plan_among '$2' '$3'" 10 ||
        fail "$1: the plan line reads '$SHOWN', not '$(plan_line "$2")'$([ "$2" = "$3" ] || echo " … '$(plan_line "$3")'")"
}
trace_lines() { wc -l <"$LECTERNLAMP_TRACE"; }
# Waits until the trace has a line matching $2 after its first $1 lines.
trace_after() { wait_until "tail -n +$(($1 + 1)) '$LECTERNLAMP_TRACE' | grep -qE '$2'" "${3:-10}"; }
# Times a speech until the clock shows $1: F1, then F1 again. Sets STARTED_FROM and STARTED_TO to
# the whole seconds of the time of day between which the program took the Start.
speech() {
    local before
    xdotool windowfocus --sync "$APP_WID"
    before=$(trace_lines)
    STARTED_FROM=$(date +%s)
    xdotool key F1
    trace_after "$before" ' start$' 5 || fail "F1 did not start the clock"
    STARTED_TO=$(date +%s)
    trace_after "$before" "clock $1\$" 10 || fail "the clock did not reach $1"
    before=$(trace_lines)
    xdotool key F1
    trace_after "$before" ' stop$' 5 || fail "F1 did not stop the clock"
}

start_xvfb
start_accessibility
start_app
xdotool windowfocus --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" "$AGENDA_TITLE" 10
xdotool windowmove --sync "$WID" 0 560
press "Open…"
answer_file_dialog '^Open agenda$' "$E2E_TMP/agenda.csv"
wait_until 'agenda_table | grep -F "${NAMES[2]}" >/dev/null' 10 || fail "the agenda's rows did not come: $(agenda_table)"
for i in 0 1 2; do
    row=$(agenda_table | sed -n "$((i + 1))p")
    [[ $row == "${NAMES[$i]}	"*"	$(time_of_day "${PLANNED[$i]}")" ]] \
        || fail "row $((i + 1)) reads '$row', not ending in its planned start $(time_of_day "${PLANNED[$i]}")"
done
# No speaker yet: the ends alone, the expected one the planned one.
expect_plan "opened" "" ""
echo "opened: the Planned column as the file has it; the plan line '$(plan_shown)'"

press "Next speaker"
wait_until 'a11y checked | grep -xF Manual >/dev/null' 5 || fail "Next did not select the manual range: $(a11y checked)"
speech "00 : 04"
ANA_FROM=$STARTED_FROM ANA_TO=$STARTED_TO
expect_plan "Ana timed" $((ANA_FROM - PLANNED[0])) $((ANA_TO - PLANNED[0]))
ANA_LATE=$LATE
echo "Ana timed: '$(plan_shown)'"

press "Next speaker"
wait_until 'a11y checked | grep -xF "02 - 03 minutes" >/dev/null' 5 || fail "Next did not select Ben's range: $(a11y checked)"
speech "00 : 01"
BEN_FROM=$STARTED_FROM BEN_TO=$STARTED_TO
[ $((BEN_FROM - PLANNED[1])) -ge 2 ] || fail "Ben started only $((BEN_FROM - PLANNED[1])) s after his plan"
expect_plan "Ben timed" $((BEN_FROM - PLANNED[1])) $((BEN_TO - PLANNED[1]))
BEN_LATE=$LATE
echo "Ben timed: '$(plan_shown)'"

# Chloé waits: the lateness follows the time of day, ahead of her plan by nearly twenty minutes.
press "Next speaker"
wait_until 'a11y checked | grep -xF "01 - 02 minutes" >/dev/null' 5 || fail "Next did not select Chloé's range: $(a11y checked)"
# The line follows the clock each second: read between two readings of the time, it is at most
# a second behind the first.
FROM=$(date +%s)
plan_among $((FROM - 1 - PLANNED[2])) $(($(date +%s) - PLANNED[2])) ||
    fail "Chloé waiting: the plan line reads '$SHOWN', not '$(plan_line $((FROM - PLANNED[2])))'"
CHLOE_LATE=$LATE
echo "Chloé waiting: '$SHOWN'"

press "Export…"
answer_file_dialog '^Export the meeting$' "$E2E_TMP/meeting.csv"
wait_until '[ -s "$E2E_TMP/meeting.csv" ]' 10 || fail "Export wrote no file"

# Python's csv module reads the export: Planned beside Start, as the file planned them, each Start
# the second the check pressed it and the plan line's lateness from it.
python3 - "$E2E_TMP/meeting.csv" "${NAMES[@]}" "${PLANNED[@]}" "$ANA_FROM" "$ANA_TO" "$BEN_FROM" "$BEN_TO" \
    "$ANA_LATE" "$BEN_LATE" <<'PYTHON' || fail "the export does not read back as timed"
import csv, datetime, sys

path, names = sys.argv[1], sys.argv[2:5]
planned = [int(x) for x in sys.argv[5:8]]
ana_from, ana_to, ben_from, ben_to, ana_late, ben_late = (int(x) for x in sys.argv[8:14])
with open(path, newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f))
header, body = rows[0], rows[1:]
assert header[-2:] == ["Start", "Planned"], header
assert [row[0] for row in body] == names, body
fields = [dict(zip(header, row)) for row in body]
for row, when in zip(fields, planned):
    clock = datetime.datetime.fromtimestamp(when).strftime("%H:%M:%S")
    assert row["Planned"] in (clock, clock[:-3] if clock.endswith(":00") else clock), (row, clock)
# Over a maximum of none: the three lamps were called at once, green, red, then yellow, which stays.
assert fields[0]["Range"] == "0 - 0 minutes" and int(fields[0]["Seconds"]) >= 4, fields[0]
assert fields[0]["Last signal"] == "yellow", fields[0]
for row, start_from, start_to, when, late in ((fields[0], ana_from, ana_to, planned[0], ana_late),
                                              (fields[1], ben_from, ben_to, planned[1], ben_late)):
    started = int(datetime.datetime.strptime(row["Start"], "%Y-%m-%d %H:%M:%S").timestamp())
    assert start_from <= started <= start_to, (row, start_from, start_to)
    assert started - when == late, (row, when, late)
assert fields[2]["Start"] == "" and fields[2]["Time"] == "", fields[2]
print("export read back: Planned beside Start, Ana %+d s and Ben %+d s against the plan" % (ana_late, ben_late))
PYTHON
echo "PASS: the plan line gave Ana ${ANA_LATE} s, Ben ${BEN_LATE} s behind plan and Chloé waiting ${CHLOE_LATE#-} s ahead"
