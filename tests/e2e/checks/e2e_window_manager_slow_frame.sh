#!/usr/bin/env bash
# The real program under a window manager that frames a window in openbox's steps with a pause
# between them (helpers/slow_frame_wm.cpp), as openbox on a busy machine now and then does: the
# frame read while it is unfinished has the client in its corner. Then under the same window
# manager mapping the window before it moves the client into its frame, as KWin under Xwayland now
# and then does: the unfinished frame is read from a window already shown. The main window, the
# about and report windows and the name prompt, at each showing, must still be centred by their
# frames.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

start_xvfb
start_accessibility
for order in frame-then-map map-then-frame; do
    if [ -n "${WM_PID:-}" ]; then
        kill "$WM_PID"
        wait_until "e2e_gone $WM_PID" 10 || fail "the window manager did not end"
        xprop -root -remove _NET_SUPPORTING_WM_CHECK
    fi
    SLOW_FRAME_WM_ORDER=$order start_wm slow-frame
    WM_PID=${E2E_PIDS[-1]}
    # shellcheck disable=SC2034 # read by lib/wm_rounds.sh's messages
    E2E_WM="slow-frame ($order)"
    start_fresh
    expect_centred "$APP_WID" "the main window"
    check_about_and_report
    check_name_prompt
done
echo "PASS: under a window manager slow to frame, in either order, each window is centred by its frame"
