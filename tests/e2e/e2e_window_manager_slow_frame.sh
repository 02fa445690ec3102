#!/usr/bin/env bash
# The real program under a window manager that frames a window in openbox's steps with a pause
# between them (tests/e2e/slow_frame_wm.cpp), as openbox on a busy machine now and then does: the
# frame read while it is unfinished has the client in its corner. The main window, the about and
# report windows and the name prompt, at each showing, must still be centred by their frames.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
source "$(dirname "$0")/wm_checks.sh"

start_xvfb
start_accessibility
start_wm slow-frame
start_app
expect_centred "$APP_WID" "the main window"
check_about_and_report
check_name_prompt
echo "PASS: under a window manager slow to frame, each window is centred by its frame"
