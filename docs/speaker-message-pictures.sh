#!/usr/bin/env bash
# Takes the README's picture of the speaker view showing a message to the speaker (green, "Wrap
# up" under the clock) from the real program on a private X server, by running the check
# tests/e2e/checks/e2e_speaker_message.sh with its screenshot kept here: writes
# docs/speaker-view-message.png. Not a check of its own; run it by hand after a change to how the
# message looks. When the check finds something wrong it says what.
# Usage: bash docs/speaker-message-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)

checked=0
E2E_SHOTS="$DOCS" bash "$DOCS/../tests/e2e/checks/e2e_speaker_message.sh" "${1:-$DOCS/../build/lecternlamp}" || checked=$?
[ ! -f "$DOCS/speaker-view-message.png" ] || echo "written: $DOCS/speaker-view-message.png"
[ "$checked" = 0 ] || echo "the check failed (above): the picture shows what is wrong" >&2
exit "$checked"
