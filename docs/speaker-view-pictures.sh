#!/usr/bin/env bash
# Takes the README's picture of the speaker view with the signals' names and shapes (green,
# yellow and red side by side) from the real program under openbox on a private X server, by
# running the check tests/e2e/checks/e2e_speaker_view_signals_openbox.sh with its screenshots kept here:
# writes docs/speaker-view-shapes.png. Not a check of its own; run it by hand after a change to
# how the view looks. When the check finds something wrong it says what.
# Usage: bash docs/speaker-view-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)

checked=0
E2E_SHOTS="$DOCS" bash "$DOCS/../tests/e2e/checks/e2e_speaker_view_signals_openbox.sh" "${1:-$DOCS/../build/lecternlamp}" ||
    checked=$?
[ ! -f "$DOCS/speaker-view-shapes.png" ] || echo "written: $DOCS/speaker-view-shapes.png"
[ "$checked" = 0 ] || echo "the check failed (above): the picture shows what is wrong" >&2
exit "$checked"
