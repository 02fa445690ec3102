#!/usr/bin/env bash
# The view page's Vibrate on the real program: in Chromium, with navigator.vibrate recording what
# the page asks for, a tap on Vibrate and then the clock moved through the range (+ on the speaker
# view) gives one pulse at green, two at yellow, three at red, each once, after the tap, and
# nothing more while the clock ticks on; the signal found at the page's load gives none. Firefox
# ESR on the desktop and WebKitGTK, which cannot vibrate, do not offer the button.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

GREEN='{"pattern":[200],"tapped":true}'
YELLOW='{"pattern":[200,150,200],"tapped":true}'
RED='{"pattern":[200,150,200,150,200],"tapped":true}'

# Presses + on the speaker view until the view's screen reader region says $1, at most $2 times.
step_to() {
    local presses clock
    for ((presses = 0; presses < $2; presses++)); do
        browser get view live || fail "no look of the view: $BROWSER_ANSWER"
        [ "$BROWSER_ANSWER" != "$1" ] || return 0
        browser get view clock
        clock=$BROWSER_ANSWER
        xdotool windowfocus --sync "$SPEAKER_WID"
        xdotool key plus
        browser waitnot view clock "$clock" 3 || fail "+ did not move the clock: $BROWSER_ANSWER"
    done
    browser wait view live "$1" 3 || fail "the view did not reach $1 in $2 steps: $BROWSER_ANSWER"
}
# Fails, saying when ($1), unless the view has recorded exactly the patterns $2... (JSON), in order.
vibrated() {
    local when=$1 expected
    shift
    expected="[$(IFS=,; echo "$*")]"
    browser get view vibrations || fail "no look of the view: $BROWSER_ANSWER"
    [ "$(tr -d ' ' <<<"$BROWSER_ANSWER")" = "$expected" ] || fail "$when: the view vibrated $BROWSER_ANSWER, expected $expected"
}
# Waits for two more ticks of the view's clock.
two_ticks() {
    for _ in 1 2; do
        browser get view clock
        browser waitnot view clock "$BROWSER_ANSWER" 3 || fail "the clock stopped: $BROWSER_ANSWER"
    done
}

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_netns
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
share
start_browser "$LECTERN_NETNS"
browser open view "$VIEW_URL" || fail "the view did not open: $BROWSER_ANSWER"
browser vibrations view || fail "navigator.vibrate not replaced: $BROWSER_ANSWER"
browser wait view link live 10 || fail "the view found no link: $BROWSER_ANSWER"
browser get view vibrateShown && [ "$BROWSER_ANSWER" = true ] || fail "Chromium is not offered Vibrate: $BROWSER_ANSWER"
browser get view vibrations && [ "$BROWSER_ANSWER" = "[]" ] || fail "the view vibrated before a signal: $BROWSER_ANSWER"
browser click view vibrate || fail "no Vibrate button: $BROWSER_ANSWER"

# The clock running, moved on 5 s at each + of the speaker view.
xdotool windowfocus --sync "$APP_WID"
xdotool key F1
wait_for_trace ' start$' 5 || fail "F1 did not start the clock"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
SPEAKER_WID=$WID
step_to Green 60
vibrated "at green" "$GREEN"
two_ticks
vibrated "ticking at green" "$GREEN"
step_to Yellow 60
vibrated "at yellow" "$GREEN" "$YELLOW"
two_ticks
step_to Red 60
two_ticks
vibrated "at red, ticking" "$GREEN" "$YELLOW" "$RED"

# A page loaded at red, Vibrate tapped: nothing until the signal changes.
browser open late "$VIEW_URL" || fail "the second view did not open: $BROWSER_ANSWER"
browser vibrations late || fail "navigator.vibrate not replaced: $BROWSER_ANSWER"
browser wait late live Red 10 || fail "the second view is not red: $BROWSER_ANSWER"
browser click late vibrate || fail "no Vibrate button: $BROWSER_ANSWER"
two_ticks
browser get late vibrations && [ "$BROWSER_ANSWER" = "[]" ] || fail "a view loaded at red vibrated: $BROWSER_ANSWER"

browser start firefox webkitgtk || fail "the other engines did not start: $BROWSER_ANSWER"
for engine in firefox webkitgtk; do
    browser open "$engine" "$VIEW_URL" "$engine" || fail "$engine did not open the view: $BROWSER_ANSWER"
    browser wait "$engine" link live 10 || fail "$engine's view found no link: $BROWSER_ANSWER"
    browser get "$engine" vibrateShown && [ "$BROWSER_ANSWER" = false ] || fail "$engine, which cannot vibrate, offers Vibrate"
done
browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the pages logged errors: $BROWSER_ANSWER"
stop_browser
echo "PASS: Vibrate at green, yellow and red, once each; not offered in Firefox ESR or WebKitGTK"
