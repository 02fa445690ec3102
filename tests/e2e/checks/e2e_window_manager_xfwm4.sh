#!/usr/bin/env bash
# The real program under the xfwm4 window manager: see lib/wm_rounds.sh.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

run_wm_checks xfwm4
