#!/usr/bin/env bash
# The meeting's agenda on the real program under Xvfb: F7 opens the agenda window, Open reads a
# semicolon-separated agenda with a byte-order mark through Qt's file dialog, and three speakers
# are timed with Next speaker and F1: each Next selects the row's range on the main window, each
# Stop's name prompt offers the row's name, and Enter records it in the report. Export writes the
# meeting, which Python's csv module, a reader of its own, reads back field by field.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

AGENDA_TITLE='^Lecternlamp agenda$'
# The speakers as the file has them, and the range caption each selects on the main window.
NAMES=("Ana Sousa, Jr." "Ben \"Benny\" Okafor" "Chloé Martin")
ROLES=("Speaker" "Evaluator" "Table Topics")
CAPTIONS=("05 - 07 minutes" "02 - 03 minutes" "01 - 02 minutes")
# Each speech lasts until the clock shows this many seconds.
SPEECH_SECONDS=(2 3 4)

# The agenda: BOM, semicolons, quoted fields with the delimiter and with doubled quotes.
printf '\xef\xbb\xbfName;Role;Range\r\n"Ana Sousa, Jr.";Speaker;05 - 07 minutes\r\n"Ben ""Benny"" Okafor";Evaluator;2-3\r\nChloé Martin;Table Topics;1 – 2 min\r\n' \
    >"$E2E_TMP/agenda.csv"

start_xvfb
start_accessibility
start_app
window_origin
click_control_in "$APP_WID" main 'Record Times'

xdotool windowfocus --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" "$AGENDA_TITLE" 10
AGENDA_WID=$WID
xdotool windowmove --sync "$AGENDA_WID" 0 560

press "Open…"
answer_file_dialog '^Open agenda$' "$E2E_TMP/agenda.csv"
wait_until '[ "$(agenda_table | wc -l)" -ge 3 ] && agenda_table | grep -F "Chloé Martin" >/dev/null' 10 \
    || fail "the agenda's rows did not come: $(agenda_table)"
agenda_table >"$E2E_TMP/table-opened"
for i in 0 1 2; do
    row=$(sed -n "$((i + 1))p" "$E2E_TMP/table-opened")
    [[ $row == "${NAMES[$i]}	${ROLES[$i]}	${CAPTIONS[$i]}"* ]] \
        || fail "row $((i + 1)) reads '$row'"
done

for i in 0 1 2; do
    press "Next speaker"
    wait_until "a11y checked | grep -xF '${CAPTIONS[$i]}' >/dev/null" 5 \
        || fail "Next speaker did not select ${CAPTIONS[$i]} on the main window: $(a11y checked)"
    xdotool windowfocus --sync "$APP_WID"
    xdotool key F1
    wait_for_trace "clock 00 : 0${SPEECH_SECONDS[$i]}\$" 10 || fail "speech $((i + 1)): the clock did not run"
    xdotool key F1
    find_window "$APP_PID" '^Record Time$' 10
    PROMPT_WID=$WID
    wait_for_focus "$PROMPT_WID" || fail "the name prompt did not take the focus"
    a11y texts | grep -xF "${NAMES[$i]}" >/dev/null || fail "the name prompt offers '$(a11y texts)', not '${NAMES[$i]}'"
    xdotool key Return
    wait_until "! xdotool search --onlyvisible --name '^Record Time\$' >/dev/null 2>&1" 5 \
        || fail "the name prompt stayed open"
    grep -q ' start$' "$LECTERNLAMP_TRACE" || fail "no Start in the trace"
done

# The rows have their times; the report window has the three record lines.
agenda_table >"$E2E_TMP/table-timed"
for i in 0 1 2; do
    grep -qF "${NAMES[$i]}" "$E2E_TMP/table-timed" || fail "the agenda lost ${NAMES[$i]}"
done
grep -c '00 : 0[2-9]' "$E2E_TMP/table-timed" | grep -qx 3 || fail "the rows' times: $(cat "$E2E_TMP/table-timed")"

press "Export…"
answer_file_dialog '^Export the meeting$' "$E2E_TMP/meeting.csv"
wait_until '[ -s "$E2E_TMP/meeting.csv" ]' 10 || fail "Export wrote no file"

# Python's csv module reads the export back: every field as the agenda and the trace say.
python3 - "$E2E_TMP/meeting.csv" "$LECTERNLAMP_TRACE" "${NAMES[@]}" "${ROLES[@]}" "${CAPTIONS[@]}" <<'PYTHON' \
    || fail "the exported meeting does not read back as timed"
import csv, datetime, re, sys

path, trace = sys.argv[1], sys.argv[2]
names, roles, captions = sys.argv[3:6], sys.argv[6:9], sys.argv[9:12]
raw = open(path, "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
assert b"\r\n" in raw and b"\n" not in raw.replace(b"\r\n", b""), "lines not ended with CR LF"
with open(path, newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f))
header, body = rows[0], rows[1:]
assert header == ["Name", "Role", "Range", "Time", "Seconds", "Last signal", "Correction", "Qualified",
                  "Start"], header
assert len(body) == 3, body
# The clock texts recorded at each Stop, in the trace's order.
stops = []
last_clock = None
for line in open(trace):
    event = line.split(" ", 1)[1].strip()
    if event.startswith("clock "):
        last_clock = event[len("clock "):]
    elif event == "stop":
        stops.append(last_clock)
today = datetime.date.today()
for row, name, role, caption, clock in zip(body, names, roles, captions, stops):
    fields = dict(zip(header, row))
    assert fields["Name"] == name and fields["Role"] == role and fields["Range"] == caption, fields
    minutes, seconds = (int(x) for x in clock.split(" : "))
    total = minutes * 60 + seconds
    assert fields["Time"] == "%d:%02d:%02d" % (total // 3600, total // 60 % 60, total % 60), (fields, clock)
    assert int(fields["Seconds"]) == total, fields
    assert fields["Last signal"] == "none" and fields["Correction"] in ("0", "+0"), fields
    assert fields["Qualified"] == "", fields
    started = datetime.datetime.strptime(fields["Start"], "%Y-%m-%d %H:%M:%S")
    assert abs((datetime.datetime.now() - started).total_seconds()) < 600, fields
print("export read back:", len(body), "rows")
PYTHON

click_control_in "$APP_WID" main T-Report
wait_for_trace ' report shown$' 5 || fail "T-Report did not show the report"
for i in 0 1 2; do
    wait_until "a11y texts | grep -F '  ${NAMES[$i]}  -->  00 : 0' >/dev/null" 5 \
        || fail "the report lacks ${NAMES[$i]}: $(a11y texts)"
done
echo "agenda: three speakers timed, prompted, recorded and exported"
