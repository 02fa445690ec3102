# shellcheck shell=bash
# The end-to-end checks' library: the one file a check sources, with the program under test,
#     source "$(dirname "$0")/../lib/e2e.sh" "$@"
# It sets E2E_LIB (this folder), E2E_HELPERS (tests/e2e/helpers: the Python and C++ helpers) and
# E2E_ROOT (the project's root), and loads the parts below in this order, each only defining
# functions and constants but for session.sh and core.sh, which start the check's session:
#   session.sh         a session of its own (E2E_TMP, E2E_PIDS, cleanup by PID at exit), fail,
#                      wait_until, Xvfb, PulseAudio, find_window, start_app, launch_app,
#                      wait_for_trace, window_origin, click_in; bench/ and scripts/ source it alone
#   core.sh            APP ($1), alive, expect, recording, screenshots, pixels, trace_count,
#                      cues_started, lamp_test, the accessibility bus and a11y (helpers/a11y.py),
#                      CUPS, network namespaces, the browser driver (helpers/lectern_browser.py)
#   window.sh          waits on the program's windows (focus, a pixel, a region's digest), at,
#                      count_colour, clock_digest, window_place, window_size, geometry_of,
#                      window_of_size, visible_window, remember_windows and new_window, key_to_view
#   controls.sh        the program's controls by name: control_rect, control_centre, click_at,
#                      click_control_at, click_control_in (from controls.tsv, the design's
#                      rectangles, where AT-SPI is absent); click_control, click_named,
#                      click_point, press (AT-SPI)
#   desktop.sh         start_wm, frame_extents, set_xft_dpi, split_monitors
#   xorg.sh            start_xorg_dummy: a real Xorg server with the dummy driver's RandR outputs
#   sway.sh            start_sway, use_xwayland, sway_window: sway's headless Wayland desktop
#   wayland_desktop.sh start_gnome_wayland, start_kde_wayland, shell_eval: GNOME's and KDE's
#                      Wayland sessions with Xwayland
#   keymap.sh          clock_seconds, activate, expect_window
#   sound.sh           record_sink, sounds_in, sounds_ended, expect_cue_sound, now_ms, last_cue_ms
#                      (helpers/record_sink.py, helpers/analyse_cues.py)
#   fault_sound.sh     name_pulse_server, expect_yellow_cue_heard, horn_sounding, outage
#   lectern.sh         share (F6), on_host, on_veth, listening, css_pixel, report_has_speech,
#                      light_green; LIT, NO_LINK, BACK
#   agenda.sh          agenda_table, answer_file_dialog
#   wine.sh            wine_cleanup (Wine's processes ended, then the session's)
#   wm_rounds.sh       the checks under a reparenting window manager (run_wm_checks and its parts)
#   desktop_rounds.sh  the checks on a desktop's X display (desktop_checks, desktop_rounds)
# A name that a check defines for itself must be none of these parts' names.
# A new check is tests/e2e/checks/e2e_<what>.sh: "#!/usr/bin/env bash", a comment saying what it
# proves, the source line above, then the calls; CTest runs every e2e_*.sh there (label e2e) with
# the built program as $1. Its Python or C++ helpers go into tests/e2e/helpers ("$E2E_HELPERS/x.py").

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
