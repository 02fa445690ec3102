#!/usr/bin/env bash
# The lectern page's view, control page and overlay fit a browser 300 pixels wide (a phone in split
# screen, a small window) in every language the program speaks, and 360 (a common phone): headless
# Chromium opens each page with a language's words as the program's server gives them, and the
# page scrolls not sideways, nor is a button's or the header's text cut (lectern_page_fit.py).
source "$(dirname "$0")/../lib/e2e.sh" "$@"

/usr/bin/python3 "$E2E_HELPERS/lectern_page_fit.py" "$E2E_ROOT/lectern_page/web" "$E2E_ROOT/translations" 300 360 \
    >"$E2E_TMP/fit.log" 2>&1 || fail "a page does not fit: $(grep -E 'FAULT|Error' "$E2E_TMP/fit.log" || tail -5 "$E2E_TMP/fit.log")"
grep -q '^de control 300px: scroll width 300 of 300$' "$E2E_TMP/fit.log" || fail "no German control page measured: $(cat "$E2E_TMP/fit.log")"
echo "PASS: the lectern pages fit 300 and 360 pixels in $(ls "$E2E_ROOT/translations"/lecternlamp_*.ts | wc -l) languages"
