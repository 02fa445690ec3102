# shellcheck shell=bash
# The end-to-end checks' library: the one file a check sources, with the program under test,
#     source "$(dirname "$0")/../lib/e2e.sh" "$@"
# It sets E2E_LIB (this folder), E2E_HELPERS (tests/e2e/helpers: the Python and C++ helpers) and
# E2E_ROOT (the project's root), and loads the parts below in this order, each only defining
# functions and constants but for session.sh and core.sh, which start the check's session:
#   session.sh         a session of its own (E2E_TMP, E2E_PIDS, cleanup by PID at exit), fail,
#                      wait_until, Xvfb, PulseAudio, find_window, start_app, launch_app,
#                      wait_for_trace, window_origin, click_in; bench/ and scripts/ source it alone
#   core.sh            APP ($1), alive, recording, screenshots, pixels, cues_started, lamp_test, the
#                      accessibility bus and a11y (helpers/a11y.py), CUPS, network namespaces, the
#                      browser driver (helpers/lectern_browser.py)
#   window.sh          waits on the program's windows (focus, a pixel, a region's digest), colours
#                      counted, visible and new windows, the size and place of a window
#   controls.sh        the program's controls found by name: control_centre and click_control_at
#                      (the design's rectangles in controls.tsv, for where AT-SPI is absent),
#                      click_named and click_control (AT-SPI), press (AT-SPI's press action)
#   desktop.sh         window managers, frame extents, Xft.dpi, two monitors on one screen
#   xorg.sh            a real Xorg server with the dummy driver and RandR outputs
#   sway.sh            sway's headless Wayland desktop with Xwayland
#   wayland_desktop.sh GNOME's and KDE's Wayland sessions with Xwayland
#   keymap.sh          the clock read from the trace, a window activated, a window expected
#   sound.sh           the null sink recorded on the trace's clock, its cues found
#                      (helpers/record_sink.py, helpers/analyse_cues.py)
#   fault_sound.sh     the sound server named, killed and started again under a cue
#   lectern.sh         the lectern page shared with F6, its addresses, the green lamp on the pages
#   agenda.sh          the agenda's table read back, a file dialog answered
#   wine.sh            the program under Wine: the prefix's processes ended
#   wm_rounds.sh       the checks under a reparenting window manager (run_wm_checks)
#   desktop_rounds.sh  the checks on a desktop's X display (desktop_checks, desktop_rounds)
# A name that a check defines for itself must be none of these parts' names.

E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck disable=SC2034 # read by the scripts that source this file
E2E_HELPERS="$(cd "$E2E_LIB/../helpers" && pwd)"
# shellcheck disable=SC2034 # read by the scripts that source this file
E2E_ROOT="$(cd "$E2E_LIB/../../.." && pwd)"
source "$E2E_LIB/core.sh" "$@"
for e2e_part in window controls desktop xorg sway wayland_desktop keymap sound fault_sound lectern agenda wine \
    wm_rounds desktop_rounds; do
    # shellcheck source=/dev/null
    source "$E2E_LIB/$e2e_part.sh"
done
unset e2e_part
