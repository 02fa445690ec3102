#!/usr/bin/env bash
# The real program under Xvfb: "?" opens the about window centred on the screen, its looks are
# checked at known pixels, the link label hands the maker's address to the desktop's opener, the
# window's close request (WM_DELETE_WINDOW, what a window manager sends for the close box) hides
# it, it opens again with the help text scrolled where it was left, Close hides it, and the organisation's button hands over the
# organisation's address. Set E2E_SHOTS to a folder to keep the screenshot.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

MAKER="https://lecternlamp.example.org/"
ORGANISATION="https://podiumcrafts.example.org/"

# A stand-in for the desktop's opener that Qt finds first on the PATH: it notes each address.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/opened"
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

# Xvfb has no window manager to draw a close box, so send the window the close request that a
# window manager sends when its close box is clicked: a WM_PROTOCOLS client message carrying
# WM_DELETE_WINDOW. It first checks that the window takes part in that protocol.
cat >"$E2E_TMP/close_request.cpp" <<'EOF'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc != 2)
        return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* listed = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(display, window, &listed, &count)) {
        for (int i = 0; i < count; ++i)
            takesPart = takesPart || listed[i] == deleteWindow;
        XFree(listed);
    }
    if (!takesPart) {
        std::fprintf(stderr, "window %s does not take WM_DELETE_WINDOW\n", argv[1]);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
EOF
g++ -o "$E2E_TMP/close_request" "$E2E_TMP/close_request.cpp" -lX11 || fail "cannot build the close-request sender"

start_xvfb
start_app
window_origin

about_visible() { xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n1; }

# "?" lies on the range panel at client (2 + 713 + 152, 2 + 8), 19 x 17.
click_control_at "$WIN_X" "$WIN_Y" main '?'
wait_for_trace ' about shown$' || fail "\"?\" did not open the about window"
wait_until 'ABOUT_WID=$(about_visible); [ -n "$ABOUT_WID" ]' 10 || fail "no visible window titled About"
eval "$(xdotool getwindowgeometry --shell "$ABOUT_WID")"
AX=$X AY=$Y
# Painted once the memo's sky blue shows, right of the short first line of the help text.
wait_for_pixel $((AX + 400)) $((AY + 132)) 166,202,240 "$E2E_TMP/about.png" || fail "the about window was not painted"
[ "$WIDTH" = 503 ] && [ "$HEIGHT" = 423 ] || fail "about window is ${WIDTH}x${HEIGHT}, expected 503x423"
# Centred on the 1280 x 1024 screen: (1280 - 503) / 2, (1024 - 423) / 2.
[ $((AX - 388)) -ge -1 ] && [ $((AX - 388)) -le 1 ] && [ $((AY - 300)) -ge -1 ] && [ $((AY - 300)) -le 1 ] \
    || fail "about window at $AX,$AY, expected centred near 388,300"

screenshot "$E2E_TMP/about.png"
shot="$E2E_TMP/about.png"
read -r x y < <(at 2 2 "$AX" "$AY")
face=$(pixel "$shot" "$x" "$y")
# Panel1 at (8, 8), 481 x 385: a lowered outer bevel (dark top-left, light bottom-right) around a
# raised inner one (light top-left, dark bottom-right), then the face.
read -r x y < <(at 8 8 "$AX" "$AY");     outer_tl=$(pixel "$shot" "$x" "$y")
read -r x y < <(at 9 9 "$AX" "$AY");     inner_tl=$(pixel "$shot" "$x" "$y")
read -r x y < <(at 488 392 "$AX" "$AY"); outer_br=$(pixel "$shot" "$x" "$y")
read -r x y < <(at 487 391 "$AX" "$AY"); inner_br=$(pixel "$shot" "$x" "$y")
read -r x y < <(at 10 200 "$AX" "$AY");  expect_pixel "$shot" "$x" "$y" "$face" "panel face inside the bevels"
[ "$outer_tl" = "$inner_br" ] && [ "$inner_tl" = "$outer_br" ] && [ "$outer_tl" != "$inner_tl" ] \
    && [ "$outer_tl" != "$face" ] || fail "panel bevels: outer $outer_tl/$outer_br, inner $inner_tl/$inner_br"
brightness() { IFS=, read -r r g b <<<"$1"; echo $((r + g + b)); }
[ "$(brightness "$outer_tl")" -lt "$(brightness "$inner_tl")" ] || fail "outer bevel not lowered"
# The memo's sky blue, right of the short first line of the help text.
read -r x y < <(at 400 132 "$AX" "$AY"); expect_pixel "$shot" "$x" "$y" 166,202,240 "memo background"
# The link label's text and underline in pure blue, at (8 + 128, 8 + 88).
blue=$(count_colour "$shot" "rgb(0,0,255)" 110x20+$((AX + 134))+$((AY + 94)))
[ "$blue" -gt 60 ] || fail "link label: only $blue pure blue pixels"
# Dark heading text where the product's name stands, and the picture drawn left of it.
dark=$(count_colour "$shot" black 120x20+$((AX + 136))+$((AY + 24)))
[ "$dark" -gt 40 ] || fail "product name: only $dark black pixels"
colours=$(/usr/bin/convert "$shot" -crop 114x113+$((AX + 16))+$((AY + 10)) +repage -unique-colors -format '%w' info:)
[ "$colours" -gt 8 ] || fail "the about picture shows only $colours colours"

if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    /usr/bin/convert "$shot" -crop 503x423+$AX+$AY +repage "$E2E_SHOTS/about.png"
fi

# The link label opens the maker's address and the window stays.
click_control_at "$AX" "$AY" about "maker's link"
wait_until '[ -s "$E2E_TMP/opened" ]' 10 || fail "the link label opened nothing"
[ "$(cat "$E2E_TMP/opened")" = "$MAKER" ] || fail "the link label opened '$(cat "$E2E_TMP/opened")'"
[ -n "$(about_visible)" ] || fail "the link label closed the about window"

# Scroll the help text down with the mouse wheel and keep a picture of the memo, the caret left
# out of sight at the top.
memo_area="465x257+$((AX + 16))+$((AY + 125))"
top=$(region_digest "$memo_area" "$E2E_TMP/about.png")
xdotool mousemove --sync $((AX + 200)) $((AY + 250)) click --repeat 4 5
wait_until '[ "$(region_digest "$memo_area")" != "$top" ]' 5 || fail "the mouse wheel did not scroll the help text"
# The four steps may be painted one by one: wait until the memo is still between two looks.
# shellcheck disable=SC2034 # read in wait_until's condition
shown=""
wait_until 'before=$shown; shown=$(region_digest "$memo_area"); [ "$shown" = "$before" ]' 5 \
    || fail "the help text did not come to rest after scrolling"
screenshot "$E2E_TMP/scrolled.png"
first=$(region_digest "$memo_area" "$E2E_TMP/scrolled.png")
[ "$first" != "$top" ] || fail "the mouse wheel did not scroll the help text"

# The close box: the window hides, the program goes on.
"$E2E_TMP/close_request" "$ABOUT_WID" || fail "cannot send the close request"
wait_for_trace ' about hidden$' || fail "the close request did not close the about window"
wait_until '[ -z "$(about_visible)" ]' 5 || fail "the about window is still visible after the close request"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the about window"
xdotool search --onlyvisible --name '^Lecternlamp$' >/dev/null || fail "the main window went away"

# Opened again, it is the same window: the help text is where it was left. Close hides it.
click_control_at "$WIN_X" "$WIN_Y" main '?'
wait_until '[ "$(trace_count " about shown$")" = 2 ]' 10 || fail "\"?\" did not open the about window again"
wait_until '[ -n "$(about_visible)" ]' 10 || fail "no visible window titled About the second time"
eval "$(xdotool getwindowgeometry --shell "$(about_visible)")"
[ "$X,$Y" = "$AX,$AY" ] || fail "the second showing is at $X,$Y, the first was at $AX,$AY"
wait_until '[ "$(region_digest "$memo_area")" = "$first" ]' 5 || fail "the help text is not where it was left"
click_control_at "$AX" "$AY" about Close
wait_until '[ "$(trace_count " about hidden$")" = 2 ]' 10 || fail "Close did not close the about window"

# The organisation's button at client (2 + 809, 2 + 448), 80 x 49.
click_control_at "$WIN_X" "$WIN_Y" main 'Podiumcrafts International'
wait_until '[ "$(wc -l <"$E2E_TMP/opened")" = 2 ]' 10 || fail "the organisation's button opened nothing"
[ "$(sed -n 2p "$E2E_TMP/opened")" = "$ORGANISATION" ] \
    || fail "the organisation's button opened '$(sed -n 2p "$E2E_TMP/opened")'"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "about window: opened by \"?\", looks right, links hand over both addresses, close box and Close hide it"
