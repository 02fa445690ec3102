#!/usr/bin/env bash
# Takes the README's pictures of the lectern page from the real program under a private X server:
# its window, the view page green on a phone (Chromium's emulation of a Pixel 7, whose browser
# offers Vibrate), the control page on a phone, and the overlay as a streaming tool lays it over a
# video picture. Writes them into docs/, the pictures of the pages with no time of their making in
# the file, so that a page that looks the same gives the same bytes (the window's addresses are
# new at every run). Not a check; run it by hand after a change to how the pages look.
# Usage: bash docs/lectern-pictures.sh [path/to/lecternlamp]   (default build/lecternlamp)
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)
source "$DOCS/../tests/e2e/lib/e2e.sh" "${1:-$DOCS/../build/lecternlamp}"

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_app
xdotool windowmove --sync "$APP_WID" 0 0
window_origin
xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" '^Lecternlamp lectern page$' 10
PAGE_WID=$WID
xdotool windowmove --sync "$PAGE_WID" 1000 0
wait_until 'a11y lectern >"$E2E_TMP/addresses" 2>/dev/null && ! grep -q none "$E2E_TMP/addresses"' 10 ||
    fail "no addresses shown"
url() { awk -v page="$1" '$1 == page { print $2 }' "$E2E_TMP/addresses"; }
/usr/bin/import -window "$PAGE_WID" "$DOCS/lectern-page-window.png"

start_browser
browser open view "$(url view)#names" || fail "$BROWSER_ANSWER"
browser open control "$(url control)" || fail "$BROWSER_ANSWER"
lamp_test 122 158 1k
browser wait view signalName Green 5 || fail "the view did not turn green: $BROWSER_ANSWER"
browser get view vibrateShown && [ "$BROWSER_ANSWER" = true ] || fail "the view offers no Vibrate: $BROWSER_ANSWER"
for page in view control; do
    browser phone "$page" portrait >/dev/null || fail "$BROWSER_ANSWER"
    # Once the page has laid itself out for the phone: the same picture twice running.
    browser screenshot "$page" "$E2E_TMP/$page.png" || fail "$BROWSER_ANSWER"
    still() {
        cp "$E2E_TMP/$page.png" "$E2E_TMP/$page-before.png"
        browser screenshot "$page" "$E2E_TMP/$page.png" || fail "$BROWSER_ANSWER"
        cmp -s "$E2E_TMP/$page.png" "$E2E_TMP/$page-before.png"
    }
    wait_until still 10 || fail "the $page page on the phone did not come to rest"
    # A phone's screen at a third of its pixels: the README shows it beside the text.
    /usr/bin/convert "$E2E_TMP/$page.png" -resize 33% -define png:exclude-chunk=date,time "$DOCS/lectern-$page-phone.png"
done
stop_browser

# The overlay as a browser source draws it: a transparent page over the video, here a picture of
# a room drawn for the purpose.
/usr/bin/chromium --headless=new --no-sandbox --hide-scrollbars --window-size=560,200 \
    --default-background-color=00000000 --timeout=3000 \
    --screenshot="$E2E_TMP/overlay.png" "$(url overlay)?size=120" >"$E2E_TMP/chromium.log" 2>&1 ||
    fail "no overlay picture: $(tail -n 5 "$E2E_TMP/chromium.log")"
/usr/bin/convert -size 960x540 gradient:'#3a4a5c-#1c232b' \
    -fill '#6b4f35' -draw 'polygon 380,540 420,300 540,300 580,540' \
    -fill '#d9c3a5' -draw 'circle 480,200 480,150' \
    -fill '#2f3e56' -draw 'roundrectangle 400,250 560,330 30,30' \
    "$E2E_TMP/room.png"
/usr/bin/convert "$E2E_TMP/room.png" "$E2E_TMP/overlay.png" -geometry +20+20 -composite \
    -define png:exclude-chunk=date,time "$DOCS/lectern-overlay.png"
echo "pictures written to $DOCS"
