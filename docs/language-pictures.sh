#!/usr/bin/env bash
# Takes the README's pictures of the program in Japanese and in Arabic (right to left) from the
# real program under a private X server, by running the check tests/e2e/checks/e2e_languages.sh with its
# screenshots kept here: writes docs/main-window-ja.png, about-ja.png, report-ja.png and the same
# three with -ar. Not a check of its own; run it by hand after a change to how the windows look.
# When the check finds something wrong it says what, and the pictures show the program as it is.
# Usage: bash docs/language-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)

checked=0
E2E_SHOTS="$DOCS" bash "$DOCS/../tests/e2e/checks/e2e_languages.sh" "${1:-$DOCS/../build/lecternlamp}" || checked=$?
for language in ja ar; do
    for window in main-window about report; do
        [ ! -f "$DOCS/$window-$language.png" ] || echo "written: $DOCS/$window-$language.png"
    done
done
[ "$checked" = 0 ] || echo "the check failed (above): the pictures show what is wrong" >&2
exit "$checked"
