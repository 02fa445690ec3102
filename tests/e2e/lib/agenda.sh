# shellcheck shell=bash
# The agenda window read back and its file dialogs answered.

# Prints the agenda's table as AT-SPI reads it (see helpers/a11y.py).
agenda_table() { a11y table "Lecternlamp agenda"; }

# Types file name $2 into the program's file dialog titled $1 (an extended regular expression)
# once it has the keyboard, and confirms it.
answer_file_dialog() {
    find_window "$APP_PID" "$1" 10
    wait_for_focus "$WID" || fail "the file dialog '$1' did not take the focus"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
}
