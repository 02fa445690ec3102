#!/usr/bin/env bash
# F1 sent to the main window as a client event (xdotool key --window) rather than typed: three
# speakers timed and recorded one after another, each stop answered at the name prompt. The third
# stop must stop the clock and ask for the third name like the two before.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
start_app
window_origin

click_control_at "$WIN_X" "$WIN_Y" main 'Record Times'

prompts() { xdotool search --onlyvisible --name '^Record Time$' 2>/dev/null || true; }
clock_lines() { grep -c ' clock ' "$LECTERNLAMP_TRACE" || true; }
starts() { grep -c ' start$' "$LECTERNLAMP_TRACE" || true; }
idle_lamps() { grep -c ' Green lamp idle$' "$LECTERNLAMP_TRACE" || true; }

for speaker in Ann Bob Cyd; do
    started=$(starts)
    xdotool key --window "$APP_WID" F1
    wait_until "[ \$(starts) -gt $started ]" 10 || fail "F1 did not start the clock for $speaker"
    # The prompt comes only for a time other than 00 : 00: wait until a tick has changed the clock
    # (it may show the last speaker's time still, so the first change can come at 00 : 02).
    ticks=$(clock_lines)
    wait_until "[ \$(clock_lines) -gt $ticks ]" 10 || fail "the clock did not run for $speaker"
    idle=$(idle_lamps)
    xdotool key --window "$APP_WID" F1
    wait_until "[ \$(idle_lamps) -gt $idle ]" 10 || fail "F1 did not stop the clock for $speaker"
    wait_until '[ -n "$(prompts)" ]' 10 || fail "no name prompt for $speaker"
    # The name is typed as the user would, into the prompt that has the focus: a key sent to the
    # prompt's window would stay held down on the X server once the prompt closes at the press.
    xdotool type --delay 2 "$speaker"
    xdotool key Return
    wait_until '[ -z "$(prompts)" ]' 10 || fail "the name prompt for $speaker did not close"
done

# F2 resets the clock only while it stands, and no tick comes between: the third stop held.
last=$(tail -n1 "$LECTERNLAMP_TRACE")
ticks=$(clock_lines)
xdotool key --window "$APP_WID" F2
wait_until "grep -q ' clock 00 : 00\$' <(tail -n1 '$LECTERNLAMP_TRACE')" 10 \
    || fail "F2 did not reset the clock after the third stop (last: $last)"
[ "$(clock_lines)" = $((ticks + 1)) ] || fail "the clock ran on after the third stop"
echo "keys sent to the window: three speakers started, stopped and recorded"
