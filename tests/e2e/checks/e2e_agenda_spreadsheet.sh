#!/usr/bin/env bash
# The exported meeting as a spreadsheet imports it: the real program under Xvfb opens a saved agenda
# whose speakers have names in Latin letters with accents, Chinese and Arabic and times in both of
# the file's forms (h:mm:ss, and the mm:ss of files saved before), and exports the meeting. Calc
# (LibreOffice, headless, with a profile of the check's own) imports the export with its CSV filter
# as UTF-8 and saves it as a flat OpenDocument spreadsheet, whose cells are read back: every name
# letter for letter, every time a time value (not text, and not hours and minutes), the times
# summing to the meeting's total.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

command -v soffice >/dev/null || fail "no soffice: install libreoffice-calc-nogui (scripts/lib.sh, tests)"

AGENDA_TITLE='^Lecternlamp agenda$'
# The speakers, their times in seconds and each time as the saved agenda has it; the last has no
# Seconds, so its time comes from its Time alone.
NAMES=("José Müller" "Jürgen Groß" "王中文" "ليلى العربية")
SECONDS_TIMED=(408 125 3725 430)
TIME_TEXTS=("06:48" "0:02:05" "1:02:05" "07:10")
SECONDS_COLUMN=(408 125 3725 "")
TOTAL_SECONDS=4688

{
    printf '\xef\xbb\xbfName,Role,Range,Time,Seconds,Last signal,Correction,Start\r\n'
    for i in 0 1 2 3; do
        printf '%s,Speaker,5-7,%s,%s,none,0,2024-05-17 19:%02d:00\r\n' "${NAMES[$i]}" "${TIME_TEXTS[$i]}" \
            "${SECONDS_COLUMN[$i]}" $((30 + 10 * i))
    done
} >"$E2E_TMP/agenda.csv"

start_xvfb
start_accessibility
start_app
xdotool windowfocus --sync "$APP_WID"
xdotool key F7
find_window "$APP_PID" "$AGENDA_TITLE" 10

press "Open…"
answer_file_dialog '^Open agenda$' "$E2E_TMP/agenda.csv"
wait_until '[ "$(agenda_table | wc -l)" -ge 4 ] && agenda_table | grep -F "ليلى العربية" >/dev/null' 10 \
    || fail "the agenda's rows did not come: $(agenda_table)"

press "Export…"
answer_file_dialog '^Export the meeting$' "$E2E_TMP/meeting.csv"
wait_until '[ -s "$E2E_TMP/meeting.csv" ]' 10 || fail "Export wrote no file"
# The byte-order mark is what Calc's Text Import dialog and Excel take the file for UTF-8 by.
[ "$(head -c 3 "$E2E_TMP/meeting.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the export has no UTF-8 byte-order mark"

# Calc's CSV import: comma-separated, quotes, UTF-8 (76); its first start makes the profile.
started=$SECONDS
timeout -k 10 120 soffice -env:UserInstallation="file://$E2E_TMP/calc-profile" --headless --norestore \
    --infilter='Text - txt - csv (StarCalc):44,34,76' --convert-to fods --outdir "$E2E_TMP/calc" \
    "$E2E_TMP/meeting.csv" >"$E2E_TMP/soffice.log" 2>&1 \
    || fail "soffice did not convert the export in 120 s: $(cat "$E2E_TMP/soffice.log")"
[ -s "$E2E_TMP/calc/meeting.fods" ] || fail "soffice wrote no spreadsheet: $(cat "$E2E_TMP/soffice.log")"
echo "Calc imported the export in $((SECONDS - started)) s"

python3 - "$E2E_TMP/calc/meeting.fods" "$TOTAL_SECONDS" "${NAMES[@]}" "${SECONDS_TIMED[@]}" <<'PYTHON' \
    || fail "Calc does not read the export's names and times as they are"
import re, sys
import xml.etree.ElementTree as ET

path, total = sys.argv[1], int(sys.argv[2])
names, seconds = sys.argv[3:7], [int(s) for s in sys.argv[7:11]]
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"

def cells(row):
    for cell in row.findall(f"{{{TABLE}}}table-cell"):
        text = "\n".join("".join(p.itertext()) for p in cell.findall(f"{{{TEXT}}}p"))
        for _ in range(int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1"))):
            yield cell, text

sheet = ET.parse(path).find(f".//{{{TABLE}}}table")
rows = [list(cells(row)) for row in sheet.iter(f"{{{TABLE}}}table-row")]
rows = [row for row in rows if any(text for _, text in row)]
header = [text for _, text in rows[0]]
assert header[:9] == ["Name", "Role", "Range", "Time", "Seconds", "Last signal", "Correction", "Qualified",
                      "Start"], header
body = rows[1:]
assert len(body) == len(names), [[text for _, text in row] for row in body]

def duration(cell):
    # A time cell holds an ISO 8601 duration, PT00H06M48S.
    assert cell.get(f"{{{OFFICE}}}value-type") == "time", ("not a time value", cell.attrib)
    match = re.fullmatch(r"PT(\d+)H(\d+)M(\d+(?:\.\d+)?)S", cell.get(f"{{{OFFICE}}}time-value"))
    assert match, cell.attrib
    h, m, s = match.groups()
    return int(h) * 3600 + int(m) * 60 + round(float(s))

summed = 0
for row, name, expected in zip(body, names, seconds):
    (name_cell, name_text), (time_cell, time_text), (seconds_cell, _) = row[0], row[3], row[4]
    assert name_text == name, (name_text, name)
    got = duration(time_cell)
    assert got == expected, (name, time_text, got, expected)
    assert seconds_cell.get(f"{{{OFFICE}}}value-type") == "float", seconds_cell.attrib
    assert float(seconds_cell.get(f"{{{OFFICE}}}value")) == expected, seconds_cell.attrib
    summed += got
assert summed == total, (summed, total)
print("Calc read", len(body), "names and times; the times sum to", summed, "s")
PYTHON
echo "agenda spreadsheet: the export's names and times read right in Calc"
