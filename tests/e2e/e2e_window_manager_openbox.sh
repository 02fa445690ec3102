#!/usr/bin/env bash
# The real program under the openbox window manager: see wm_checks.sh.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
source "$(dirname "$0")/wm_checks.sh"

run_wm_checks openbox
