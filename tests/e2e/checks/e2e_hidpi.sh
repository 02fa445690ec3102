#!/usr/bin/env bash
# The program at a higher logical resolution and under Qt's own scale settings, on one X server,
# one case after another. Whatever a desktop sets (Xft.dpi, QT_FONT_DPI, QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS, QT_ENABLE_HIGHDPI_SCALING, QT_AUTO_SCREEN_SCALE_FACTOR), Qt does not
# scale the program: the main window shows its controls in the pixels of its design, the same to
# the pixel as at 96 dpi, and the about and report windows scale with the logical resolution of
# the text (1.5 × at 144 dpi) with no caption cut off. The browser that the about window's link
# opens gets the user's settings as they were, and screens that come while the program runs are
# not scaled by them either.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

SCALE_VARS=(QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI)
unset "${SCALE_VARS[@]}" BROWSER DEFAULT_BROWSER

# What each case sets: a name, the X resources' Xft.dpi, the environment the program starts in
# (an empty value is a variable set to nothing), and the resolution its text is laid out for.
CASES=(
    "96 dpi|96||96"
    "Xft.dpi 144|144||144"
    "QT_FONT_DPI 144|96|QT_FONT_DPI=144|144"
    "screen factor 1.5|96|QT_SCREEN_SCALE_FACTORS=1.5|96"
    "screen factor 1.5 by name, Xft.dpi 144|144|QT_SCREEN_SCALE_FACTORS=screen=1.5;|144"
    "scale factor 1.5|96|QT_SCALE_FACTOR=1.5|96"
    "scale factor 1.5, scaling off|96|QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1.5|96"
    "scaling on, Xft.dpi 144|144|QT_ENABLE_HIGHDPI_SCALING=1|144"
    "scaling on, screen factor 2, Xft.dpi 144|144|QT_ENABLE_HIGHDPI_SCALING=1 QT_SCREEN_SCALE_FACTORS=2|144"
    "auto screen factor, Xft.dpi 144|144|QT_AUTO_SCREEN_SCALE_FACTOR=1 QT_SCREEN_SCALE_FACTORS=|144"
)

# The windows' design at 96 dpi and 1.5 times it at 144 (halves rounded up), as
# "about window, its Close button (x y width height in the window), report window, the place and
# height of the report's heading (as wide as its text), the report's Print button".
expected() {
    case $1 in
    96) echo "503x423|7 396 482 21|395x334|128 8 23|21 294 75 25" ;;
    144) echo "755x635|11 594 723 32|593x501|192 12 35|32 441 113 38" ;;
    esac
}

# A stand-in for the desktop's opener, first on the PATH: it notes the environment it got.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
env >"$E2E_TMP/opener-env.part" && mv "$E2E_TMP/opener-env.part" "$E2E_TMP/opener-env"
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

# One wide screen, split into two monitors at the end.
# shellcheck disable=SC2034 # read by start_xvfb
E2E_SCREEN=3200x1080x24
start_xvfb
start_accessibility

a11y_extents() { a11y extents "$@" 2>/dev/null; }
# Clicks the middle of control $2 of the shown window titled $1, found through the accessibility bus.
click_in_window_named() {
    local x y w h
    read -r x y w h < <(a11y_extents "$1" "$2") || return 1
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF "$APP_WID" | head -n1; }
# Prints "WIDTH HEIGHT X Y" of the dark text in rectangle $2 ("x y width height") of the window
# at origin ($3, $4) in screenshot $1, the place relative to the rectangle; "1 1 ..." where none.
text_box() {
    local x y w h
    read -r x y w h <<<"$2"
    /usr/bin/convert "$1" -crop "${w}x${h}+$(($3 + x))+$(($4 + y))" +repage -fuzz 25% -fill white +opaque black \
        -trim -format '%w %h %X %Y\n' info: 2>/dev/null | tr -d +
}
# Waits until rectangle $2 of the window at ($3, $4) shows text, taking screenshots into $1.
wait_for_text() {
    # shellcheck disable=SC2034 # read in wait_until's condition
    local shot=$1 rect=$2 ox=$3 oy=$4 tw
    wait_until 'screenshot "$shot"; read -r tw _ < <(text_box "$shot" "$rect" "$ox" "$oy"); [ "$tw" -gt 1 ]' 5
}
# Whether the text in rectangle $3 of the window at ($4, $5) in screenshot $1 keeps off the
# rectangle's bottom edge and, unless $6 is "label", its right edge, where a control cuts its
# caption; $2 names it in the message. A label as wide as its text may be inked to its right edge.
caption_fits() {
    local w h tw th tx ty
    read -r _ _ w h <<<"$3"
    read -r tw th tx ty < <(text_box "$1" "$3" "$4" "$5")
    [ "$tw" -gt 1 ] || { echo "$2 shows no text"; return 1; }
    [ $((ty + th)) -lt "$h" ] && { [ "${6:-}" = label ] || [ $((tx + tw)) -lt "$w" ]; } ||
        { echo "$2's text ${tw}x${th} at ${tx},${ty} reaches the edge of its ${w}x${h}"; return 1; }
}

problems=()
table=()
reference="$E2E_TMP/main-96.png"
for case in "${CASES[@]}"; do
    IFS='|' read -r name dpi settings text_dpi <<<"$case"
    IFS='|' read -r about_size close_box report_size heading print_button < <(expected "$text_dpi")
    wrong=()
    set_xft_dpi "$dpi"
    # The pointer away from the windows, so that nothing shows a hover.
    xdotool mousemove --sync 0 0
    rm -f "$E2E_TMP/opener-env"
    # shellcheck disable=SC2163 # each setting is a NAME=value pair of the table
    for setting in $settings; do export "$setting"; done
    start_app "$E2E_TMP/trace-${#table[@]}"
    for setting in $settings; do unset "${setting%%=*}"; done
    window_origin

    # The main window: its design's client size and, pixel for pixel, its looks at 96 dpi.
    main_size=$(window_size "$APP_WID")
    [ "$main_size" = 902x509 ] || wrong+=("main window ${main_size}, expected 902x509")
    screenshot "$E2E_TMP/shot.png"
    /usr/bin/convert "$E2E_TMP/shot.png" -crop "902x509+$WIN_X+$WIN_Y" +repage "$E2E_TMP/main.png"
    if [ ! -f "$reference" ]; then
        cp "$E2E_TMP/main.png" "$reference"
        differing=0
    else
        differing=$(/usr/bin/compare -metric AE "$reference" "$E2E_TMP/main.png" null: 2>&1 || true)
        [ "$differing" = 0 ] || wrong+=("$differing pixels of the main window differ from 96 dpi")
    fi

    # The about window: its size, its Close button's place, and the link's opener.
    about="-" close="-" opener="-"
    if click_in_window_named Lecternlamp '?' && wait_for_trace ' about shown$' &&
        wait_until 'ABOUT_WID=$(shown_window "^About$"); [ -n "$ABOUT_WID" ]' 10; then
        window_origin "$ABOUT_WID"
        about=$(window_size "$ABOUT_WID")
        [ "$about" = "$about_size" ] || wrong+=("about window $about, expected $about_size")
        if read -r x y w h < <(a11y_extents About Close); then
            close="$((x - WIN_X)) $((y - WIN_Y)) $w $h"
            [ "$close" = "$close_box" ] || wrong+=("about Close at '$close', expected '$close_box'")
        else
            wrong+=("the about window's Close button is not on the accessibility bus")
        fi
        wait_for_text "$E2E_TMP/about.png" "$close_box" "$WIN_X" "$WIN_Y" || true
        message=$(caption_fits "$E2E_TMP/about.png" Close "$close_box" "$WIN_X" "$WIN_Y") || wrong+=("about: $message")
        if click_in_window_named About 'Visit Me Online' && wait_until '[ -f "$E2E_TMP/opener-env" ]' 10; then
            opener=user
            for var in "${SCALE_VARS[@]}"; do
                want=$(printf '%s\n' $settings | grep "^$var=" || true)
                got=$(grep "^$var=" "$E2E_TMP/opener-env" || true)
                [ "$got" = "$want" ] || { opener=changed; wrong+=("the opener got '${got:-no $var}', the user has '${want:-no $var}'"); }
            done
        else
            wrong+=("the about window's link opened nothing")
        fi
        click_in_window_named About Close && wait_for_trace ' about hidden$' || wrong+=("Close did not close the about window")
    else
        wrong+=("\"?\" did not open the about window")
    fi

    # The report window: its size and its captions.
    report="-"
    if click_in_window_named Lecternlamp 'T-Report' && wait_for_trace ' report shown$' &&
        wait_until 'REPORT_WID=$(shown_window "^Lecternlamp$"); [ -n "$REPORT_WID" ]' 10; then
        window_origin "$REPORT_WID"
        report=$(window_size "$REPORT_WID")
        [ "$report" = "$report_size" ] || wrong+=("report window $report, expected $report_size")
        if read -r x y w h < <(a11y_extents Lecternlamp 'Timer Report'); then
            box="$((x - WIN_X)) $((y - WIN_Y)) $w $h"
            [ "$((x - WIN_X)) $((y - WIN_Y)) $h" = "$heading" ] || wrong+=("report heading at '$box', expected '$heading' (x y height)")
            wait_for_text "$E2E_TMP/report.png" "$box" "$WIN_X" "$WIN_Y" || true
            message=$(caption_fits "$E2E_TMP/report.png" "the heading" "$box" "$WIN_X" "$WIN_Y" label) || wrong+=("report: $message")
        else
            wrong+=("the report's heading is not on the accessibility bus")
        fi
        message=$(caption_fits "$E2E_TMP/report.png" Print "$print_button" "$WIN_X" "$WIN_Y") || wrong+=("report: $message")
    else
        wrong+=("T-Report did not open the report window")
    fi

    table+=("$(printf '%-42s %-9s %6s %-9s %-16s %-9s %s' "$name" "$main_size" "$differing" "$about" "$close" "$report" "$opener")")
    for problem in "${wrong[@]}"; do problems+=("$name: $problem"); done
    kill "$APP_PID"
    wait_until "e2e_gone $APP_PID" 10 || fail "the program did not end in case '$name'"
done

# Qt reads its scale settings once, at start-up: monitors that come later (a projector plugged
# in) are not scaled by the user's settings that the program put back, even where these name them.
set_xft_dpi 96
export QT_SCREEN_SCALE_FACTORS="L=1.5;R=1.5;" QT_LOGGING_RULES=qt.qpa.screen.debug=true
start_app "$E2E_TMP/trace-screens"
unset QT_SCREEN_SCALE_FACTORS QT_LOGGING_RULES
split_monitors
wait_until "grep -q 'adding QXcbScreen.*name=\"R\"' '$E2E_TMP/app.log'" 10 || fail "the program did not see the new monitors"
main_size=$(window_size "$APP_WID")
[ "$main_size" = 902x509 ] || problems+=("monitors added later: main window $main_size, expected 902x509")
about="-"
if click_in_window_named Lecternlamp '?' && wait_for_trace ' about shown$' &&
    wait_until 'ABOUT_WID=$(shown_window "^About$"); [ -n "$ABOUT_WID" ]' 10; then
    about=$(window_size "$ABOUT_WID")
    [ "$about" = 503x423 ] || problems+=("monitors added later: about window $about, expected 503x423")
else
    problems+=("monitors added later: \"?\" did not open the about window")
fi
table+=("$(printf '%-42s %-9s %6s %-9s' "monitors added later, factors naming them" "$main_size" - "$about")")

printf '%-42s %-9s %6s %-9s %-16s %-9s %s\n' case main differ about "about Close" report opener
printf '%s\n' "${table[@]}"
[ ${#problems[@]} = 0 ] || fail "$(printf '\n  %s' "${problems[@]}")"
echo "every scale setting: the main window as designed, the about and report windows scaled with the text, the opener with the user's settings"
