#!/usr/bin/env bash
# The real program under Xvfb in Japanese and then in Arabic, each language a run of its own taken
# from the language the user names (LANGUAGE): the trace names the language's catalogue; the main
# window, the about window ("?") and the report window (T-Report) show their captions in the
# language, read back through AT-SPI and compared with the catalogues' own words, at the designed
# places in Japanese and at the mirrored places in Arabic (x becomes the parent's width - x - the
# width); the panels and lamps show at their places in the screenshots, the lamps green, yellow,
# red from the left in both, and the main window needs no scroll bar. Every expectation of a run is
# checked and reported before the check fails, so that one run tells all that is wrong. Set
# E2E_SHOTS to a folder to keep the three windows' screenshots (main-window-LANG.png,
# about-LANG.png, report-LANG.png), whether or not what they show passes.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../lib/e2e.sh" "$@"

TRANSLATIONS="$E2E_ROOT/translations"
# The main window's controls stand in a client area 2 pixels in from the window's corner; right
# to left, the window is mirrored as a whole, border and all.
BORDER=2
# How many expectations of the check have failed so far.
FAILED=0

# Prints the translation of the English text $3 in context $2 of the catalogue of language $1, as
# the translators wrote it in translations/lecternlamp_$1.ts; fails when it has none.
translated() {
    /usr/bin/python3 - "$TRANSLATIONS/lecternlamp_$1.ts" "$2" "$3" <<'EOF' || fail "no $1 translation of '$3' ($2)"
import sys
import xml.etree.ElementTree as ET

catalogue, context, source = sys.argv[1:]
for found in ET.parse(catalogue).getroot().iter("context"):
    if found.findtext("name") != context:
        continue
    for message in found.iter("message"):
        words = message.findtext("translation")
        if message.findtext("source") == source and words:
            print(words)
            sys.exit(0)
sys.exit(1)
EOF
}

# Prints the left of a place designed at $1, $2 pixels wide, in a parent $3 pixels wide, as the
# run's language (RTL 1 for right to left) places it: mirrored right to left.
left_of() { if [ "$RTL" = 1 ]; then echo $(($3 - $1 - $2)); else echo "$1"; fi; }

# Clicks the middle of control $2 of window kind $1 (controls.tsv), a window $3 pixels wide whose
# client area stands at ($4, $5), where the language puts it: mirrored right to left.
click_in_reading_direction() {
    local x y w h
    read -r x y w h <<<"$(control_rect "$1" "$2")"
    click_at $(($(left_of "$x" "$w" "$3") + w / 2)) $((y + h / 2)) "$4" "$5"
}

# Prints the reading edge of a place designed at $1, $2 pixels wide, in a parent $3 pixels wide:
# its left edge left to right, its mirrored right edge right to left.
reading_edge() { if [ "$RTL" = 1 ]; then echo $(($3 - $1)); else echo "$1"; fi; }

# Writes what AT-SPI reads of the shown top-level window at ($1, $2), $3 x $4 on the screen (see
# "window" in a11y.py) into $5, waiting until it names its controls.
read_window() {
    wait_until "a11y window $1 $2 $3 $4 >'$5' 2>/dev/null && [ -s '$5' ]" 10 \
        || fail "$LANG_NAME: AT-SPI shows no controls of the window at $1,$2 ($3 x $4)"
}

# Fails unless the window read into $1 (read_window) shows a control of role $2 named $3 at
# exactly X Y W H $4 (relative to the window's corner).
control_at() {
    grep -qxF "$2"$'\t'"$3"$'\t'"$4" "$1" \
        || fail "$LANG_NAME: no $2 '$3' at $4; the window shows it at: $(grep -F $'\t'"$3"$'\t' "$1" | cut -f3 | tr '\n' ' ')"
}

# Fails unless the window read into $1 shows a label named $2 at top $4 whose reading edge (see
# reading_edge) stands at $3, at least $5 wide and, when $6 is given, exactly $6 high. A
# translated caption is as wide as its letters, so only the edge it grows from is known.
label_at() {
    local line x y w h edge
    line=$(grep -F "label"$'\t'"$2"$'\t' "$1" | head -n1)
    [ -n "$line" ] || fail "$LANG_NAME: no label '$2'; the window's labels: $(grep '^label' "$1" | cut -f2 | tr '\n' '|')"
    read -r x y w h <<<"${line##*$'\t'}"
    edge=$x
    [ "$RTL" = 0 ] || edge=$((x + w))
    if [ "$edge" != "$3" ] || [ "$y" != "$4" ] || [ "$w" -lt "$5" ] || [ "${6:-$h}" != "$h" ]; then
        fail "$LANG_NAME: label '$2' at $x $y $w $h, expected its reading edge at $3, top $4, width >= $5${6:+, height $6}"
    fi
}

# Fails if the window read into $1 shows a scroll bar: its controls fit its client area.
no_scroll_bar() {
    ! grep -q '^scroll bar' "$1" \
        || fail "$LANG_NAME: the main window shows scroll bars at $(grep '^scroll bar' "$1" | cut -f3 | paste -sd ';'): its controls reach past its client area"
}

# Fails unless the rectangle $2 of image $1 shows more than $3 distinct colours; $4 names it.
many_colours() {
    local colours
    colours=$(/usr/bin/convert "$1" -crop "$2" +repage -unique-colors -format '%w' info:)
    [ "$colours" -gt "$3" ] || fail "$LANG_NAME: $4 shows only $colours colours"
}

# Fails unless the rectangle $2 of image $1 holds more than $3 pixels of colour $4; $5 names it.
enough_of() {
    local count
    count=$(count_colour "$1" "$4" "$2")
    [ "$count" -gt "$3" ] || fail "$LANG_NAME: $5: only $count pixels of $4"
}

# Fails unless what is drawn on the button at screen ($2, $3), $4 x $5, in image $1 (its picture
# and caption, inside the bevel's 4 pixels) stands centred on it, clear of its sides; $6 names it.
centred_caption() {
    local box w x
    box=$(/usr/bin/convert "$1" -crop "$(($4 - 8))x$(($5 - 8))+$(($2 + 4))+$(($3 + 4))" +repage -fuzz 20% -format '%@' info:)
    w=${box%%x*} x=${box#*+} x=${x%+*}
    local right=$(($4 - 8 - x - w))
    if [ "$x" -lt 2 ] || [ "$right" -lt 2 ] || [ $((x - right)) -gt 4 ] || [ $((right - x)) -gt 4 ]; then
        fail "$LANG_NAME: $6's picture and caption stand $x pixels from the left of the button, $right from the right"
    fi
}

# Keeps the rectangle $2 x $3 at ($4, $5) of screenshot $1 as $E2E_SHOTS/$6 when E2E_SHOTS is set.
keep_shot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage "$E2E_SHOTS/$6"
}

# Prints "X Y W H" relative to the main window (902 wide) of a control designed at client ($1, $2),
# $3 x $4, on the client area.
on_client() { echo "$(left_of $((BORDER + $1)) "$3" 902) $((BORDER + $2)) $3 $4"; }

# The main window: no scroll bar; the captions of the big buttons, T-Report and the range
# headings at their places, the big buttons' pictures and captions centred on them; the black lamps' panel, the navy clock panel and the range panel's
# face where the language puts them, and the three unlit lamps in the same order in both reading
# directions.
check_language_main_window() {
    local shot="$E2E_TMP/main-$LANG_CODE.png" read="$E2E_TMP/main-$LANG_CODE.a11y" width height x y english
    read -r WIN_X WIN_Y width height < <(window_place "$APP_WID")
    [ "$width x $height" = "902 x 509" ] || fail "$LANG_NAME: main window is $width x $height, expected 902 x 509"
    screenshot "$shot"
    keep_shot "$shot" 902 509 "$WIN_X" "$WIN_Y" "main-window-$LANG_CODE.png"
    read_window "$WIN_X" "$WIN_Y" 902 509 "$read"
    expect no_scroll_bar "$read"

    local button place
    for button in "713 385 Start" "714 448 Stop" "809 385 CntDown"; do
        read -r x y english <<<"$button"
        place=$(on_client "$x" "$y" 80 49)
        expect control_at "$read" "push button" "$(translated "$LANG_CODE" MainWindow "$english")" "$place"
        read -r x y _ <<<"$place"
        expect centred_caption "$shot" $((WIN_X + x)) $((WIN_Y + y)) 80 49 "$english"
    done
    # The range panel Panel3 at 713, 0, 176 wide, and what stands on it: T-Report at 96, 344,
    # 65 x 25 and the headings, each at 24.
    local panel3 heading top width
    panel3=$(left_of $((BORDER + 713)) 176 902)
    expect control_at "$read" "push button" "$(translated "$LANG_CODE" MainWindow T-Report)" \
        "$((panel3 + $(left_of 96 65 176))) $((BORDER + 344)) 65 25"
    for heading in "8 62 Speeches" "150 67 Evaluation" "194 81 Table Topics" "240 47 Manual"; do
        read -r top width english <<<"$heading"
        expect label_at "$read" "$(translated "$LANG_CODE" MainWindow "$english")" \
            $((panel3 + $(reading_edge 24 "$width" 176))) $((BORDER + top)) "$width" 16
    done

    # The lamps' Panel1 at 0, 0 and the clock's Panel2 at 0, 320, both 697 wide. The lamps keep
    # their order inside Panel1: Shape1 (green) at 0, Shape2 (yellow) at 228, Shape3 (red) at 456,
    # each 241 wide, from 48 down 217 high.
    local panel1
    panel1=$(left_of "$BORDER" 697 902)
    read -r x y < <(at $((panel1 + 5)) 7);      expect expect_pixel "$shot" "$x" "$y" 0,0,0 "$LANG_NAME: black lamp panel, left end"
    read -r x y < <(at $((panel1 + 690)) 7);    expect expect_pixel "$shot" "$x" "$y" 0,0,0 "$LANG_NAME: black lamp panel, right end"
    read -r x y < <(at $((panel1 + 120)) 158);  expect expect_pixel "$shot" "$x" "$y" 0,128,0 "$LANG_NAME: unlit green lamp, the left one"
    read -r x y < <(at $((panel1 + 348)) 158);  expect expect_pixel "$shot" "$x" "$y" 128,128,0 "$LANG_NAME: unlit yellow lamp, the middle one"
    read -r x y < <(at $((panel1 + 576)) 158);  expect expect_pixel "$shot" "$x" "$y" 128,0,0 "$LANG_NAME: unlit red lamp, the right one"
    read -r x y < <(at $((panel1 + 10)) 482);   expect expect_pixel "$shot" "$x" "$y" 0,0,128 "$LANG_NAME: navy clock panel"
    read -r x y < <(at $((panel1 + 690)) 495);  expect expect_pixel "$shot" "$x" "$y" 0,0,128 "$LANG_NAME: navy clock panel, bottom far corner"
    read -r x y < <(at $((panel3 + 5)) 372);    expect expect_pixel "$shot" "$x" "$y" 239,239,239 "$LANG_NAME: range panel face, left end"
    read -r x y < <(at $((panel3 + 170)) 7);    expect expect_pixel "$shot" "$x" "$y" 239,239,239 "$LANG_NAME: range panel face, right end"
}

# The about window, opened with "?" where the language puts it on the range panel: its title, its
# version heading and Close at their places, the picture on the reading side of the panel.
check_about_window() {
    local shot="$E2E_TMP/about-$LANG_CODE.png" read="$E2E_TMP/about-$LANG_CODE.a11y" wid="" ax ay
    click_in_reading_direction main '?' 902 "$WIN_X" "$WIN_Y"
    wait_for_trace ' about shown$' || fail "$LANG_NAME: \"?\" did not open the about window"
    wait_until "wid=\$(window_of_size 503 423); [ -n \"\$wid\" ]" 10 || fail "$LANG_NAME: no about window of 503 x 423"
    read -r ax ay _ < <(window_place "$wid")
    # Panel1 at 8, 8, 481 x 385; on it the picture at 8, 2, 114 x 113, the version heading placed
    # by its corner at 128, 40, and the memo at 8, 117, 465 x 257.
    local panel1 memo
    panel1=$(left_of 8 481 503)
    memo="445x237+$((ax + panel1 + $(left_of 8 465 481) + 10))+$((ay + 8 + 117 + 10))"
    # Painted once the memo's sky blue fills most of it (the help text's letters take the rest).
    wait_until "screenshot '$shot' && [ \$(count_colour '$shot' 'rgb(166,202,240)' $memo) -gt 60000 ]" 10 \
        || fail "$LANG_NAME: the about window was not painted"
    keep_shot "$shot" 503 423 "$ax" "$ay" "about-$LANG_CODE.png"
    local title
    title=$(xdotool getwindowname "$wid")
    [ "$title" = "$(translated "$LANG_CODE" AboutWindow About)" ] || { echo "FAIL: $LANG_NAME: about window titled '$title'" >&2; FAILED=$((FAILED + 1)); }

    read_window "$ax" "$ay" 503 423 "$read"
    local version panel_top=8 # the about window's panel, at 8 from its top
    version=$(translated "$LANG_CODE" AboutWindow "Version %1")
    expect label_at "$read" "${version//%1/2.3}" $((panel1 + $(reading_edge 128 0 481))) $((panel_top + 40)) 1
    expect control_at "$read" "push button" "$(translated "$LANG_CODE" AboutWindow Close)" "$(left_of 7 482 503) 396 482 21"
    expect many_colours "$shot" "114x113+$((ax + panel1 + $(left_of 8 114 481)))+$((ay + 8 + 2))" 8 "the about picture's place"

    click_in_reading_direction about Close 503 "$ax" "$ay"
    wait_for_trace ' about hidden$' || fail "$LANG_NAME: Close did not close the about window"
}

# The report window, opened with T-Report where the language puts it: its heading and its four
# buttons at their places, in the order the language reads, the heading's letters drawn.
check_report_window() {
    local shot="$E2E_TMP/report-$LANG_CODE.png" read="$E2E_TMP/report-$LANG_CODE.a11y" wid="" rx ry
    click_in_reading_direction main T-Report 902 "$WIN_X" "$WIN_Y"
    wait_for_trace ' report shown$' || fail "$LANG_NAME: T-Report did not show the report window"
    wait_until "wid=\$(window_of_size 395 334); [ -n \"\$wid\" ]" 10 || fail "$LANG_NAME: no report window of 395 x 334"
    read -r rx ry _ < <(window_place "$wid")
    # The memo at 16, 30, 361 x 257: painted once it is mostly white.
    local memo="341x237+$((rx + $(left_of 16 361 395) + 10))+$((ry + 30 + 10))"
    wait_until "screenshot '$shot' && [ \$(count_colour '$shot' white $memo) -gt 70000 ]" 10 \
        || fail "$LANG_NAME: the report window was not painted"
    keep_shot "$shot" 395 334 "$rx" "$ry" "report-$LANG_CODE.png"

    read_window "$rx" "$ry" 395 334 "$read"
    # The heading at 128, 8, 110 x 23; the buttons at 21, 114, 207 and 301, 294 down, 75 x 25.
    local heading button
    heading=$(translated "$LANG_CODE" ReportWindow "Timer Report")
    expect label_at "$read" "$heading" "$(reading_edge 128 110 395)" 8 110 23
    for button in "21 Print" "114 Save" "207 Clear" "301 Close"; do
        expect control_at "$read" "push button" "$(translated "$LANG_CODE" ReportWindow "${button#* }")" \
            "$(left_of "${button% *}" 75 395) 294 75 25"
    done
    local x y w h
    read -r x y w h <<<"$(grep -F "label"$'\t'"$heading"$'\t' "$read" | cut -f3)"
    [ -z "$h" ] || expect enough_of "$shot" "${w}x${h}+$((rx + x))+$((ry + y))" 30 black "the report heading's letters"
}

# A speaker timed for two seconds with Record Times checked and named $1, in the language's
# writing, before the report window opens.
record_speaker() {
    local name=$1 record prompt
    record=$(translated "$LANG_CODE" MainWindow "Record Times")
    prompt=$(translated "$LANG_CODE" NamePrompt "Record Time")
    [ "$(a11y press "$record")" = pressed ] || fail "$LANG_NAME: no '$record' to check"
    [ "$(a11y press "$(translated "$LANG_CODE" MainWindow Start)")" = pressed ] || fail "$LANG_NAME: no Start to press"
    wait_until '[ "$(a11y clock)" = "00 : 02" ]' 10 || fail "$LANG_NAME: the clock did not run to 00 : 02: $(a11y clock)"
    [ "$(a11y press "$(translated "$LANG_CODE" MainWindow Stop)")" = pressed ] || fail "$LANG_NAME: no Stop to press"
    wait_until "xdotool search --onlyvisible --name '^$prompt\$' >/dev/null 2>&1" 10 \
        || fail "$LANG_NAME: no name prompt '$prompt' after Stop"
    xdotool type --delay 50 "$name"
    wait_until "a11y texts | grep -xF '$name' >/dev/null" 5 || fail "$LANG_NAME: the name prompt holds '$(a11y texts)', not '$name'"
    xdotool key Return
    wait_until "! xdotool search --onlyvisible --name '^$prompt\$' >/dev/null 2>&1" 5 \
        || fail "$LANG_NAME: the name prompt stayed open"
}

# The report window shows the entry of record_speaker's $1 with its clock drawn as the main window
# draws it, the minutes at the left of the seconds ("00 : 02" drawn as 0, 0, :, 0, 2 from the left),
# by the characters' extents as AT-SPI reads them, whichever way the language reads.
check_recorded_time() {
    local name=$1 entry time drawn
    wait_until "a11y texts | grep -F '  $name  -->  00 : 0' >/dev/null" 5 \
        || fail "$LANG_NAME: the report lacks the entry of $name: $(a11y texts)"
    # Stopped at 00 : 02, or a second or two on while AT-SPI pressed Stop.
    entry=$(a11y texts | grep -F "  $name  -->  00 : 0" | head -n 1)
    time=$(sed -E 's/.*-->  ([0-9]+ : [0-9]+)  \[.*/\1/' <<<"$entry")
    [[ $time =~ ^00\ :\ 0[2-4]$ ]] || fail "$LANG_NAME: the report's entry '$entry' holds no time of 00 : 02 to 00 : 04"
    drawn=$(a11y drawn "$time")
    [ "$drawn" = "${time// /}" ] || fail "$LANG_NAME: the report's entry draws the clock $time from the left as '$drawn'"
}

# One run of the program in language $1 ($2 its name in the messages), $3 1 when it reads right
# to left; the program ends when its windows have been checked.
check_language() {
    LANG_CODE=$1 LANG_NAME=$2 RTL=$3
    export LANGUAGE=$LANG_CODE
    start_app "$E2E_TMP/trace-$LANG_CODE"
    grep -qx "[0-9]* translation :/i18n/lecternlamp_$LANG_CODE.qm" "$LECTERNLAMP_TRACE" \
        || fail "$LANG_NAME: the trace names no $LANG_CODE catalogue: $(grep ' translation ' "$LECTERNLAMP_TRACE" | tr '\n' ' ')"
    check_language_main_window
    check_about_window
    expect record_speaker "$NAME"
    check_report_window
    expect check_recorded_time "$NAME"
    kill "$APP_PID"
    wait_until "e2e_gone $APP_PID" 10 || fail "$LANG_NAME: the program did not end"
    # The next run's program must be the only one AT-SPI reads.
    wait_until "[ -z \"\$(a11y name Lecternlamp 2>/dev/null)\" ]" 10 || fail "$LANG_NAME: the ended program stays on the accessibility bus"
}

start_xvfb
start_accessibility
NAME=さくら check_language ja Japanese 0
NAME=مريم check_language ar Arabic 1
[ "$FAILED" = 0 ] || fail "$FAILED expectations not met (above)"
echo "languages: Japanese and Arabic captions at their places, Arabic mirrored, lamps green to red from the left"
