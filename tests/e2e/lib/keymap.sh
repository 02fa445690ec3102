# shellcheck shell=bash
# Keys typed into the window the user has active, and the clock read from the trace, for the
# checks of the program's keys.

# The seconds of the last clock text in the trace after line $1 (default 0); empty when none.
clock_seconds() {
    tail -n +"$((${1:-0} + 1))" "$LECTERNLAMP_TRACE" | sed -n 's/^[0-9]* clock \([0-9]*\) : \([0-9]*\)$/\1 \2/p' |
        tail -n1 | awk '{ print $1 * 60 + $2 }'
}
# Gives window $1 the keyboard as a click on it would, and waits until it has it.
activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    wait_until "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = '$1' ]" 10 || fail "window $1 did not become active"
}
# Waits for a shown window of the program titled $1 (an extended regular expression); sets WID.
# Fails with $2 when none comes (find_window's own message is lost when its wait ends the script).
expect_window() {
    wait_until "WID=\$(xdotool search --all --onlyvisible --pid $APP_PID --name '$1' 2>/dev/null | head -n1); [ -n \"\$WID\" ]" 10 ||
        fail "$2"
}
