#!/usr/bin/env bash
# A message to the speaker on the real program under Xvfb: chosen on the main window (M, then a
# ready message in the window it opens) it shows on the speaker view, as AT-SPI reads it, and in
# Chromium (in a network namespace of the check's own, as a phone) on the view page and on the
# overlay (at a streaming tool's 400 x 200), drawn within their windows; M again clears it
# everywhere. Sent from the control page, a text with a script in it shows on the speaker view and
# the pages as the characters typed, and runs nothing; one of 81 characters is refused, the control
# page saying why, and what was shown stays; "Clear message" there, a button's HTTP command and
# Escape on the speaker view clear it. With E2E_SHOTS set to a folder, it writes the README's
# picture of the view at green with a message there (docs/speaker-message-pictures.sh).
source "$(dirname "$0")/../lib/e2e.sh" "$@"

# Prints the address $1 with its host part replaced by $2.
# Waits until the speaker view's message reads $1 ("none" for none), with the description a
# screen reader gives a message.
wait_for_view_message() {
    local expected="none"
    [ "$1" = none ] || expected="$1"$'\t'"Message to the speaker"
    wait_for_a11y message "$expected" 5
}
# Waits until the view page and the overlay both show $1 as their message ("" for none), drawn
# whole within their windows.
wait_for_page_messages() {
    browser waitall message "$1" 5 view overlay || fail "the pages do not show '$1': $BROWSER_ANSWER"
    [ -z "$1" ] && return
    local page
    for page in view overlay; do
        browser inside "$page" messageBox || fail "no message box on the $page: $BROWSER_ANSWER"
        [[ $BROWSER_ANSWER == '{"inside": true'* ]] || fail "the $page's message lies outside its window: $BROWSER_ANSWER"
    done
}

E2E_SCREEN=2048x1024x24 start_xvfb
start_pulse
start_accessibility
start_netns
start_app
xdotool windowmove --sync "$APP_WID" 0 0

xdotool windowfocus --sync "$APP_WID"
xdotool key F5
find_window "$APP_PID" '^Lecternlamp speaker view$' 10
VIEW_WID=$WID
xdotool windowmove --sync "$VIEW_WID" 1000 0
wait_for_view_message none || fail "the speaker view shows a message before one was sent: $(a11y message)"

xdotool windowfocus --sync "$APP_WID"
xdotool key F6
find_window "$APP_PID" '^Lecternlamp lectern page$' 10
xdotool windowmove --sync "$WID" 1000 400
wait_until 'a11y lectern >"$E2E_TMP/addresses" 2>/dev/null && ! grep -q none "$E2E_TMP/addresses"' 10 \
    || fail "the lectern page window shows no addresses: $(cat "$E2E_TMP/addresses")"
VIEW_URL=$(awk '$1 == "view" { print $2 }' "$E2E_TMP/addresses")
CONTROL_URL=$(awk '$1 == "control" { print $2 }' "$E2E_TMP/addresses")
OVERLAY_URL=$(awk '$1 == "overlay" { print $2 }' "$E2E_TMP/addresses")
[[ $CONTROL_URL =~ ^http://[^/]+:([0-9]+)/([A-Za-z0-9_-]{22})/control$ ]] || fail "control address $CONTROL_URL"
PORT=${BASH_REMATCH[1]} KEY=${BASH_REMATCH[2]}
start_browser "$LECTERN_NETNS"
browser open view "$(on_host "$VIEW_URL" "$LECTERN_HOST_ADDRESS")" || fail "the view did not open: $BROWSER_ANSWER"
browser open overlay "$(on_host "$OVERLAY_URL" "$LECTERN_HOST_ADDRESS")" || fail "the overlay did not open: $BROWSER_ANSWER"
# As a streaming tool's browser source of the user's guide: 400 by 200.
browser viewport overlay 400 200 || fail "the overlay took no viewport of 400 x 200: $BROWSER_ANSWER"
browser open control "$(on_host "$CONTROL_URL" "$LECTERN_HOST_ADDRESS")" || fail "the control page did not open: $BROWSER_ANSWER"
browser waitall link live 10 view overlay control || fail "the pages found no link: $BROWSER_ANSWER"
wait_for_page_messages ""

# On the main window: M asks, a ready message is one press in the window it opens.
xdotool windowfocus --sync "$APP_WID"
xdotool key m
find_window "$APP_PID" '^Message to the speaker$' 10
a11y press "Wrap up" >/dev/null || fail "the message window offers no 'Wrap up'"
wait_for_view_message "Wrap up" || fail "the speaker view does not show 'Wrap up': $(a11y message)"
wait_for_page_messages "Wrap up"
browser wait control messageText "Wrap up" 5 || fail "the control page does not show what the speaker sees: $BROWSER_ANSWER"
if [ -n "${E2E_SHOTS:-}" ]; then
    window_origin
    lamp_test 122 158 1k
    wait_for_pixel 1005 5 0,255,0 "$E2E_TMP/green.png" 5 || fail "the view did not turn green for the picture"
    mkdir -p "$E2E_SHOTS"
    /usr/bin/import -window "$VIEW_WID" "$E2E_SHOTS/speaker-view-message.png"
fi
# M again, on the main window, clears it everywhere.
xdotool windowfocus --sync "$APP_WID"
xdotool key m
wait_for_view_message none || fail "M did not clear the speaker view's message: $(a11y message)"
wait_for_page_messages ""

# From the control page: a text with markup in it, shown as the characters typed.
SCRIPT_TEXT='<script>document.title="run"</script><b>Louder</b>'
browser type control message-text "$SCRIPT_TEXT" || fail "no message field on the control page: $BROWSER_ANSWER"
browser click control message-send || fail "no Show button: $BROWSER_ANSWER"
wait_for_view_message "$SCRIPT_TEXT" || fail "the speaker view does not show the text as typed: $(a11y message)"
wait_for_page_messages "$SCRIPT_TEXT"
for page in view overlay control; do
    browser get "$page" messageElements && [ "$BROWSER_ANSWER" = 0 ] \
        || fail "the $page made elements of the message: $BROWSER_ANSWER"
    browser get "$page" title && [ "$BROWSER_ANSWER" != run ] || fail "the message's script ran on the $page"
done

# Over the limit: refused with the reason, on the page that sent it; the message shown stays.
browser type control message-text "$(printf 'x%.0s' $(seq 81))" || fail "could not type: $BROWSER_ANSWER"
browser click control message-send || fail "no Show button: $BROWSER_ANSWER"
browser wait control notice "The message is too long: at most 80 characters" 5 \
    || fail "the control page does not say why 81 characters were refused: $BROWSER_ANSWER"
wait_for_view_message "$SCRIPT_TEXT" || fail "a refused text changed the speaker view: $(a11y message)"
wait_for_page_messages "$SCRIPT_TEXT"

# "Clear message" on the control page clears it everywhere.
browser click control message-clear || fail "no Clear message button: $BROWSER_ANSWER"
wait_for_view_message none || fail "Clear message left the speaker view's message: $(a11y message)"
wait_for_page_messages ""
browser wait control messageText "" 5 || fail "the control page still shows a message: $BROWSER_ANSWER"

# A ready message from the control page, cleared by Escape on the speaker view.
answer=$(curl -s --max-time 5 -w '\n%{http_code}' -X POST -H 'Content-Type: application/json' \
    --data-raw '{"ready":"slow-down"}' "http://127.0.0.1:$PORT/$KEY/command/message")
[[ $answer == *'"message":"Slow down"'*$'\n'200 ]] || fail "a button's message was answered: $answer"
wait_for_view_message "Slow down" || fail "the button's message is not on the speaker view: $(a11y message)"
wait_for_page_messages "Slow down"
xdotool windowfocus --sync "$VIEW_WID"
xdotool key Escape
wait_for_view_message none || fail "Escape on the speaker view did not clear its message: $(a11y message)"
wait_for_page_messages ""

browser problems && [ "$BROWSER_ANSWER" = "[]" ] || fail "the pages logged errors: $BROWSER_ANSWER"
echo "PASS: a message from the main window, the control page and a button on the speaker view and the pages, as text, refused over 80 characters with the reason, and cleared from each place"
