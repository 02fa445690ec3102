# shellcheck shell=bash
# The program on a desktop's X display, whatever window manager runs there (mutter and kwin_x11 on
# Xorg, or GNOME's and KDE's Wayland sessions through Xwayland): the main window drawn at its
# design size and centred on the primary monitor; the about window, the report window, the name
# prompt and the lectern page's window centred on the main window's monitor, transient for it,
# taking the keyboard and giving it back; the speaker view full-screen on the other monitor (two
# monitors) or beside the main window clear of its controls (one monitor), with an icon; and what
# a maximise does to the layout. Only X tools: windows are captured one by one (import -window),
# never the root window, and the monitors come from xrandr --listmonitors. Start the
# program (start_app) and call desktop_checks.

# How often the about and report windows are shown: a window manager's fault of placing a dialog
# by a frame read too early shows in some showings only.
DESKTOP_SHOWINGS=${DESKTOP_SHOWINGS:-6}
DESKTOP_FAULTS=()
VIEW_TITLE='^Lecternlamp speaker view$'

# Records a fault that the round goes on past; desktop_checks fails at its end if there was one.
fault() {
    echo "$E2E_FAIL: $ROUND: $*" >&2
    DESKTOP_FAULTS+=("$*")
}

# Reads xrandr --listmonitors into MONITORS ("X Y W H" each, in xrandr's order) and PRIMARY (the
# index of the primary monitor; the first if none is), and each monitor's area for windows into
# AREAS: on a single monitor, what the desktop leaves of it (_NET_WORKAREA: GNOME's top bar is not
# for windows); with several, the whole monitor, since the one work area of the X screen spans them
# all and tells nothing of each.
read_monitors() {
    # Xwayland under kwin gives no physical size: -1 millimetres.
    local line pattern='^[0-9]+: ([+*]*)[^ ]+ ([0-9]+)/-?[0-9]+x([0-9]+)/-?[0-9]+\+(-?[0-9]+)\+(-?[0-9]+)'
    MONITORS=()
    PRIMARY=0
    while read -r line; do
        [[ $line =~ $pattern ]] || continue
        [[ ${BASH_REMATCH[1]} != *'*'* ]] || PRIMARY=${#MONITORS[@]}
        MONITORS+=("${BASH_REMATCH[4]} ${BASH_REMATCH[5]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}")
    done < <(xrandr --listmonitors)
    [ ${#MONITORS[@]} -gt 0 ] || fail "$ROUND: xrandr lists no monitors: $(xrandr --listmonitors)"
    AREAS=("${MONITORS[@]}")
    local wx wy ww wh mx my mw mh
    if [ ${#MONITORS[@]} = 1 ] &&
        IFS=', ' read -r wx wy ww wh _ < <(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p') &&
        [ -n "$wh" ]; then
        read -r mx my mw mh <<<"${MONITORS[0]}"
        local left=$((wx > mx ? wx : mx)) top=$((wy > my ? wy : my))
        local right=$((wx + ww < mx + mw ? wx + ww : mx + mw)) bottom=$((wy + wh < my + mh ? wy + wh : my + mh))
        AREAS[0]="$left $top $((right - left)) $((bottom - top))"
    fi
}

# Prints window $1's client area on the screen as "X Y W H".
client_of() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { if (w != "") print x, y, w, h }'
}

# Prints window $1's frame on the screen as "X Y W H": its client area and the _NET_FRAME_EXTENTS
# that the window manager has set so far (none: the client area).
frame_of_now() {
    local x y w h l r t b
    read -r x y w h < <(client_of "$1") || return 1
    IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p') || true
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

# Prints the index of the monitor holding the centre of rectangle "X Y W H" $1, or -1.
monitor_holding() {
    local x y w h i mx my mw mh
    read -r x y w h <<<"$1"
    for i in "${!MONITORS[@]}"; do
        read -r mx my mw mh <<<"${MONITORS[$i]}"
        if [ $((2 * x + w)) -ge $((2 * mx)) ] && [ $((2 * x + w)) -lt $((2 * (mx + mw))) ] &&
            [ $((2 * y + h)) -ge $((2 * my)) ] && [ $((2 * y + h)) -lt $((2 * (my + mh))) ]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

# Whether rectangle $1 lies wholly within rectangle $2 (both "X Y W H").
within() {
    local x y w h ox oy ow oh
    read -r x y w h <<<"$1"
    read -r ox oy ow oh <<<"$2"
    [ "$x" -ge "$ox" ] && [ "$y" -ge "$oy" ] && [ $((x + w)) -le $((ox + ow)) ] && [ $((y + h)) -le $((oy + oh)) ]
}

# Whether rectangles $1 and $2 ("X Y W H") overlap.
overlap() {
    local x y w h ox oy ow oh
    read -r x y w h <<<"$1"
    read -r ox oy ow oh <<<"$2"
    [ "$x" -lt $((ox + ow)) ] && [ "$ox" -lt $((x + w)) ] && [ "$y" -lt $((oy + oh)) ] && [ "$oy" -lt $((y + h)) ]
}

# Whether the frame of window $1 is centred on monitor $2 (an index into MONITORS) to within 2 px;
# sets NOTE to the figures.
centred_on_monitor() {
    local fx fy fw fh mx my mw mh dx2 dy2
    read -r fx fy fw fh < <(frame_of_now "$1") || return 1
    read -r mx my mw mh <<<"${AREAS[$2]}"
    dx2=$((2 * fx + fw - 2 * mx - mw))
    dy2=$((2 * fy + fh - 2 * my - mh))
    NOTE="client $(client_of "$1" | awk '{ printf "%dx%d at %d,%d", $3, $4, $1, $2 }'), frame ${fw}x$fh at $fx,$fy, centre off by $((dx2 / 2)),$((dy2 / 2)) from monitor $2's area for windows (${AREAS[$2]})"
    [ "${dx2#-}" -le 4 ] && [ "${dy2#-}" -le 4 ]
}

# Captures window $1's own contents (not the screen's) into image file $2.
capture() { /usr/bin/import -window "$1" "$2" 2>/dev/null; }

# Gives the main window the keyboard focus, unless it has it.
focus_main() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$APP_WID" ] && return
    xdotool windowactivate "$APP_WID" 2>/dev/null || true
    wait_for_focus "$APP_WID" 5 || fail "$ROUND: the main window did not take the focus back (window $(xdotool getwindowfocus) has it)"
}

# The main window: 902 x 509, its frame centred on the primary monitor, its lamps and clock drawn.
# Sets MAIN_MONITOR to the monitor it is on.
check_main_window() {
    local x y w h shot=$E2E_TMP/main-$ROUND_TAG.png
    read -r x y w h < <(client_of "$APP_WID")
    [ "${w}x$h" = 902x509 ] || fault "the main window is ${w}x$h, expected 902x509"
    frame_extents "$APP_WID"
    if wait_until "centred_on_monitor $APP_WID $PRIMARY" 5; then
        echo "$ROUND: the main window is centred on the primary monitor: $NOTE"
    else
        fault "the main window is not centred on the primary monitor: $NOTE"
    fi
    MAIN_MONITOR=$(monitor_holding "$(frame_of_now "$APP_WID")")
    [ "$MAIN_MONITOR" -ge 0 ] || fail "$ROUND: the main window ($(frame_of_now "$APP_WID")) is on no monitor"
    # Client pixels: the lamps idle, the clock panel navy with its yellow digits.
    wait_until "capture $APP_WID '$shot' && [ \"\$(pixel '$shot' 578 158)\" = 128,0,0 ]" 10 || true
    [ -z "${E2E_SHOTS:-}" ] || cp "$shot" "$E2E_SHOTS/"
    local spot
    for spot in "7 7 0,0,0 black lamp panel" "122 158 0,128,0 idle green lamp" "350 158 128,128,0 idle yellow lamp" \
        "578 158 128,0,0 idle red lamp" "12 482 0,0,128 navy clock panel"; do
        read -r x y colour what <<<"$spot"
        [ "$(pixel "$shot" "$x" "$y")" = "$colour" ] || fault "the main window's $what: pixel ($x, $y) is $(pixel "$shot" "$x" "$y"), expected $colour"
    done
    local yellow
    yellow=$(count_colour "$shot" yellow 695x170+3+323)
    [ "$yellow" -gt 3000 ] || fault "the main window's clock digits: only $yellow yellow pixels"
    echo "$ROUND: the main window is drawn (lamps, clock panel, $yellow yellow pixels of digits)"
}

# Checks the modal window MODAL_WID ($1 names it) just opened: its frame centred on the main
# window's monitor, transient for the main window, with the keyboard focus. Returns 1 if it is
# off-centre (after recording it in OFF_CENTRE), 2 for any other fault (recorded).
check_modal() {
    local name=$1 transient status=0
    frame_extents "$MODAL_WID"
    if ! wait_until "centred_on_monitor $MODAL_WID $MAIN_MONITOR" 3; then
        OFF_CENTRE+=("$NOTE")
        status=1
    fi
    transient=$(xprop -id "$MODAL_WID" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    if [ "$((transient))" != "$((APP_WID))" ]; then
        fault "the $name is transient for '${transient:-nothing}', not for the main window $(printf 0x%x "$APP_WID")"
        status=2
    fi
    if ! wait_for_focus "$MODAL_WID" 5; then
        fault "the $name has not the keyboard focus: window $(xdotool getwindowfocus) has it, the $name is $MODAL_WID"
        status=2
    fi
    return $status
}

# Closes the modal window MODAL_WID (titled $1, named $2) by its Close button ($3 = click: at
# CLOSE_SPOT, "X Y" in the window, on the X server, not where the program believes it is), by
# Escape ($3 = escape) or by the window manager's close box ($3 = closebox), and checks that the
# focus comes back to the main window.
close_modal() {
    local title=$1 name=$2 how=$3 x y w h
    if [ "$how" = click ]; then
        read -r x y w h < <(client_of "$MODAL_WID")
        # shellcheck disable=SC2086
        click_point $((x + ${CLOSE_SPOT% *})) $((y + ${CLOSE_SPOT#* }))
    elif [ "$how" = escape ]; then
        xdotool key Escape
    else
        wmctrl -i -c "$MODAL_WID"
    fi
    # shellcheck disable=SC2034 # read in wait_until's condition
    MODAL_TITLE=$title
    if ! wait_until '[ -z "$(modal_window "$MODAL_TITLE")" ]' 5; then
        PLACE_NOTE=""
        [ "$how" != click ] || program_knows_place "${title//[\^\$]/}" || true
        fault "the $name stayed open after $how${PLACE_NOTE:+ ($PLACE_NOTE)}"
        wmctrl -i -c "$MODAL_WID"
        wait_until '[ -z "$(modal_window "$MODAL_TITLE")" ]' 5 || fail "$ROUND: the $name does not close"
    fi
    wait_for_focus "$APP_WID" 5 ||
        fault "the focus did not come back to the main window after the $name closed ($how): window $(xdotool getwindowfocus) has it"
}

# Whether the program knows where the modal window MODAL_WID (titled $1) is: the place that
# AT-SPI gives for its Close button (from the program's own idea of the window's place) is the
# one on the X server (CLOSE_SPOT in the window); sets PLACE_NOTE to the figures.
program_knows_place() {
    local x y w h cx cy
    read -r cx cy _ _ < <(client_of "$MODAL_WID")
    read -r x y w h < <(a11y extents "$1" Close 2>/dev/null) || return 1
    PLACE_NOTE="Close's middle at $((x + w / 2)),$((y + h / 2)) for the program, at $((cx + ${CLOSE_SPOT% *})),$((cy + ${CLOSE_SPOT#* })) on the X server (client at $cx,$cy)"
    [ $((x + w / 2)) = $((cx + ${CLOSE_SPOT% *})) ] && [ $((y + h / 2)) = $((cy + ${CLOSE_SPOT#* })) ]
}

# Shows the about window ("?") and the report window (T-Report) DESKTOP_SHOWINGS times each,
# closing them by Close and by the close box in turn (Escape leaves them open), and counts the
# showings off-centre and those where the program does not know the window's place.
check_about_and_report_showings() {
    local kind button title name i how off
    for kind in about report; do
        if [ $kind = about ]; then
            button='?' title='^About$' name="about window"
        else
            button=T-Report title='^Lecternlamp$' name="report window"
        fi
        # The middle of the window's Close button, from the windows' design.
        CLOSE_SPOT=$(control_centre "$kind" Close)
        OFF_CENTRE=()
        MISPLACED=()
        for ((i = 1; i <= DESKTOP_SHOWINGS; i++)); do
            click_named "push button" "$button"
            wait_for_modal "$title"
            check_modal "$name" || true
            # Just before the click that closes it: where the program believes the window is
            # decides which control the click reaches.
            wait_until "program_knows_place '${title//[\^\$]/}'" 1 || MISPLACED+=("$PLACE_NOTE")
            how=$([ $((i % 2)) = 1 ] && echo click || echo closebox)
            close_modal "$title" "$name" "$how"
        done
        off=${#OFF_CENTRE[@]}
        if [ "$off" = 0 ]; then
            echo "$ROUND: the $name was centred on monitor $MAIN_MONITOR, transient for the main window, in all $DESKTOP_SHOWINGS showings"
        else
            fault "the $name was off-centre in $off of $DESKTOP_SHOWINGS showings: $(printf '[%s] ' "${OFF_CENTRE[@]}")"
        fi
        [ ${#MISPLACED[@]} = 0 ] ||
            fault "the program did not know where the $name was in ${#MISPLACED[@]} of $DESKTOP_SHOWINGS showings: $(printf '[%s] ' "${MISPLACED[@]}")"
    done
}

# With Record Times ticked, F1 starts the clock and F1 again asks for the speaker's name ("Record
# Time"); Escape cancels it. Record Times is unticked and the clock reset after.
check_name_prompt_showing() {
    click_named "check box" "Record Times"
    focus_main
    local lines
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    xdotool key F1
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -q ' clock 00 : 0[1-9]\$'" 5 ||
        fail "$ROUND: F1 did not start the clock"
    xdotool key F1
    wait_for_modal '^Record Time$'
    OFF_CENTRE=()
    if check_modal "name prompt"; then
        echo "$ROUND: the name prompt opened centred on monitor $MAIN_MONITOR, transient for the main window, with the focus"
    elif [ ${#OFF_CENTRE[@]} -gt 0 ]; then
        fault "the name prompt is off-centre: ${OFF_CENTRE[0]}"
    fi
    close_modal '^Record Time$' "name prompt" escape
    click_named "check box" "Record Times"
    focus_main
    xdotool key F2
}

# The lectern page's window (F6), which is not modal: centred on the main window's monitor,
# transient for the main window, with the keyboard; Escape closes it and gives the keyboard back.
check_lectern_window() {
    local title='^Lecternlamp lectern page$' name="lectern page's window"
    focus_main
    xdotool key F6
    wait_for_modal "$title"
    OFF_CENTRE=()
    if check_modal "$name"; then
        echo "$ROUND: the $name opened centred on monitor $MAIN_MONITOR, transient for the main window, with the focus"
    elif [ ${#OFF_CENTRE[@]} -gt 0 ]; then
        fault "the $name is off-centre: ${OFF_CENTRE[0]}"
    fi
    close_modal "$title" "$name" escape
}

# Waits for the speaker view to be shown and taken in by the window manager; sets VIEW_WID.
find_view() {
    find_window "$APP_PID" "$VIEW_TITLE" 10
    VIEW_WID=$WID
    wait_until "xprop -id $VIEW_WID WM_STATE 2>/dev/null | grep -q 'window state: Normal'" 10 ||
        fail "$ROUND: $E2E_WM did not take the speaker view in"
}

# Prints how many white pixels the middle third of the speaker view's capture $1 holds, of a view
# $2 x $3: the idle clock's digits.
white_digits() { count_colour "$1" white "$2x$(($3 / 3))+0+$(($3 / 3))"; }

# Whether the speaker view's clock digits are drawn (its capture goes to $E2E_TMP/view.png).
view_digits_drawn() {
    local x y w h
    read -r x y w h < <(client_of "$VIEW_WID") || return 1
    capture "$VIEW_WID" "$E2E_TMP/view.png" && [ "$(white_digits "$E2E_TMP/view.png" "$w" "$h")" -gt $((w * h / 400)) ]
}

# Whether the speaker view's client area is $1 ("X Y W H").
view_at() { [ "$(client_of "$VIEW_WID")" = "$1" ]; }

# Whether the speaker view is a window of the normal size $1 x $2 (not full-screen).
view_normal() {
    local x y w h
    read -r x y w h < <(client_of "$VIEW_WID") || return 1
    ! view_full_screen && [ "${w}x$h" = "$1x$2" ]
}

# Checks the _NET_WM_ICON of the speaker view's window.
check_view_icon() {
    if xprop -id "$VIEW_WID" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL)'; then
        echo "$ROUND: the speaker view's window has an icon (_NET_WM_ICON)"
    else
        fault "the speaker view's window has no _NET_WM_ICON"
    fi
}

# Waits until the speaker view is full-screen on monitor $1 (its client area the monitor's);
# $2 says what made it so. Returns 1 after recording a fault.
expect_view_full() {
    if ! wait_until "view_full_screen && view_at '${MONITORS[$1]}'" 10; then
        fault "$2: the speaker view is not full-screen on monitor $1 (${MONITORS[$1]}): client $(client_of "$VIEW_WID"), state $(xprop -id "$VIEW_WID" _NET_WM_STATE | sed 's/.* = //')"
        return 1
    fi
}

# Waits until the speaker view is back at its normal place and size $1 ("X Y W H"); $2 says what
# made it so. Returns 1 after recording a fault.
expect_view_normal() {
    if ! wait_until "! view_full_screen && view_at '$1'" 10; then
        fault "$2: the speaker view did not come back to its normal $1: client $(client_of "$VIEW_WID"), state $(xprop -id "$VIEW_WID" _NET_WM_STATE | sed 's/.* = //')"
        return 1
    fi
}

# Gives the speaker view the keyboard by a click on it, unless it has it.
focus_view() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$VIEW_WID" ] && return
    local x y w h
    read -r x y w h < <(client_of "$VIEW_WID")
    click_point $((x + w / 2)) $((y + h / 2))
    wait_for_focus "$VIEW_WID" 5 || fail "$ROUND: a click on the speaker view did not give it the keyboard (window $(xdotool getwindowfocus) has it)"
}

# Double-clicks the middle of the speaker view.
double_click_view() {
    local x y w h
    read -r x y w h < <(client_of "$VIEW_WID")
    click_point $((x + w / 2)) $((y + h / 2)) 2
}

# Two monitors: F5 opens the speaker view full-screen on the monitor without the main window and
# leaves the keyboard to the main window; F11 on it leaves full-screen for a 640 x 360 window
# wholly on that monitor, its progress bar strip showing once the clock runs; F11, Escape and
# double-clicks go back and forth three times without the sizes drifting; F5 closes it.
check_view_two_monitors() {
    local other=-1 i x y w h
    for i in "${!MONITORS[@]}"; do
        [ "$i" = "$MAIN_MONITOR" ] || { other=$i; break; }
    done
    read -r _ _ w h <<<"${MONITORS[$other]}"
    focus_main
    xdotool key F5
    find_view
    if expect_view_full "$other" F5; then
        echo "$ROUND: F5 opened the speaker view full-screen on monitor $other (${MONITORS[$other]})"
    fi
    [ "$(xdotool getwindowfocus)" = "$APP_WID" ] ||
        fault "F5 gave the keyboard to window $(xdotool getwindowfocus), not to the main window $APP_WID (the view is $VIEW_WID)"
    if wait_until view_digits_drawn 10; then
        echo "$ROUND: the full-screen view shows its digits ($(white_digits "$E2E_TMP/view.png" "$w" "$h") white pixels)"
    else
        fault "the full-screen view shows no digits: $(white_digits "$E2E_TMP/view.png" "$w" "$h") white pixels in its middle third"
    fi
    check_view_icon

    focus_view
    xdotool key F11
    if ! wait_until 'view_normal 640 360' 10; then
        fault "F11 on the full-screen view did not make it a 640x360 window: client $(client_of "$VIEW_WID"), state $(xprop -id "$VIEW_WID" _NET_WM_STATE | sed 's/.* = //')"
        xdotool key F5
        wait_until view_gone 5 || fail "$ROUND: F5 on the speaker view did not close it"
        return
    fi
    local normal frame
    normal=$(client_of "$VIEW_WID")
    frame_extents "$VIEW_WID"
    frame=$(frame_of_now "$VIEW_WID")
    if within "$frame" "${MONITORS[$other]}"; then
        echo "$ROUND: F11 made the view a window wholly on monitor $other: client $normal, frame $frame"
    else
        fault "F11 made the view a window not wholly on monitor $other (${MONITORS[$other]}): client $normal, frame $frame"
    fi
    read -r _ _ w h <<<"$normal"
    wait_until view_digits_drawn 10 ||
        fault "the 640x360 view shows no digits: $(white_digits "$E2E_TMP/view.png" "$w" "$h") white pixels in its middle third"

    # The clock running: the bar strip at the view's bottom, blue from the left.
    focus_main
    local lines blue=0
    lines=$(wc -l <"$LECTERNLAMP_TRACE")
    xdotool key F1
    wait_until "tail -n +$((lines + 1)) '$LECTERNLAMP_TRACE' | grep -q ' clock 00 : 0[1-9]\$'" 5 ||
        fail "$ROUND: F1 did not start the clock"
    if wait_until "capture $VIEW_WID '$E2E_TMP/bar.png' && blue=\$(count_colour '$E2E_TMP/bar.png' blue ${w}x4+0+$((h - 4))) && [ \"\$blue\" -gt 0 ]" 10; then
        echo "$ROUND: the running clock's bar shows at the bottom of the view ($blue blue pixels in its bottom 4 rows)"
    else
        fault "the running clock's bar does not show at the bottom of the 640x360 view"
    fi
    xdotool key F1 F2

    # Back and forth: F11 and Escape, then double-clicks, three times.
    local trip trips=0
    for trip in 1 2 3; do
        focus_view
        xdotool key F11
        expect_view_full "$other" "F11 (round trip $trip)" || break
        focus_view
        xdotool key Escape
        expect_view_normal "$normal" "Escape (round trip $trip)" || break
        double_click_view
        expect_view_full "$other" "a double-click (round trip $trip)" || break
        double_click_view
        expect_view_normal "$normal" "a double-click back (round trip $trip)" || break
        trips=$trip
    done
    [ "$trips" != 3 ] ||
        echo "$ROUND: three round trips by F11, Escape and double-clicks kept the view at $normal and full-screen on monitor $other"
    focus_view
    xdotool key F5
    wait_until view_gone 5 || fail "$ROUND: F5 on the speaker view did not close it"
}

# One monitor: F5 opens the speaker view as a 640 x 360 window that covers none of the main
# window's worked controls (the lamps panel it may cover).
check_view_one_monitor() {
    focus_main
    xdotool key F5
    find_view
    if ! wait_until 'view_normal 640 360' 10; then
        fault "on one monitor F5 did not open a 640x360 view: client $(client_of "$VIEW_WID"), state $(xprop -id "$VIEW_WID" _NET_WM_STATE | sed 's/.* = //')"
    fi
    frame_extents "$VIEW_WID"
    local frame role name rect covered=()
    frame=$(frame_of_now "$VIEW_WID")
    while IFS=$'\t' read -r role name rect; do
        ! overlap "$frame" "$rect" || covered+=("$role '$name' at $rect")
    done < <(a11y controls)
    if [ ${#covered[@]} = 0 ]; then
        echo "$ROUND: the speaker view (frame $frame) covers none of the main window's controls (main frame $(frame_of_now "$APP_WID"))"
    else
        fault "the speaker view (frame $frame) covers ${#covered[@]} controls of the main window (main frame $(frame_of_now "$APP_WID")): $(printf '[%s] ' "${covered[@]}")"
    fi
    within "$frame" "${MONITORS[$MAIN_MONITOR]}" || fault "the speaker view (frame $frame) is not wholly on the monitor (${MONITORS[$MAIN_MONITOR]})"
    check_view_icon
    focus_main
    xdotool key F5
    wait_until view_gone 5 || fail "$ROUND: F5 did not close the speaker view"
}

# Maximises the main window and prints what the program made of it: the client size, the worked
# controls' places in the client, and the band below the lowest of them and below the clock panel.
report_maximised_layout() {
    local x y w h before outer_before
    before=$(client_of "$APP_WID")
    outer_before=$(frame_of_now "$APP_WID" | awk '{ print $4 }')
    wmctrl -i -r "$APP_WID" -b add,maximized_vert,maximized_horz
    wait_until "xprop -id $APP_WID _NET_WM_STATE | grep -q MAXIMIZED_VERT && [ \"\$(client_of $APP_WID)\" != '$before' ]" 10 ||
        { echo "$ROUND: maximised: the window did not change ($(client_of "$APP_WID"))"; return; }
    # The program has laid out for the size the window manager gave.
    wait_until "[ \"\$(a11y size)\" = \"\$(client_of $APP_WID | awk '{ print \$3 \"x\" \$4 }')\" ]" 10 || true
    read -r x y w h < <(client_of "$APP_WID")
    echo "$ROUND: maximised: client ${w}x$h at $x,$y, frame $(frame_of_now "$APP_WID"), monitor $MAIN_MONITOR ${MONITORS[$MAIN_MONITOR]}"
    local role name cx cy cw ch lowest=0
    while IFS=$'\t' read -r role name rect; do
        read -r cx cy cw ch <<<"$rect"
        echo "$ROUND: maximised: $role '$name' at $((cx - x)),$((cy - y)) ${cw}x$ch"
        [ $((cy - y + ch)) -le "$lowest" ] || lowest=$((cy - y + ch))
    done < <(a11y controls)
    # The clock panel's lowest navy row, read down its left edge.
    local shot=$E2E_TMP/maximised-$ROUND_TAG.png navy
    capture "$APP_WID" "$shot"
    navy=$(/usr/bin/convert "$shot" -crop "1x$h+12+0" +repage txt:- | awk -F'[,:]' '/#000080/ { y = $2 } END { print y + 0 }')
    echo "$ROUND: maximised: empty band below the lowest control $((h - lowest)) px (design 509 - 499 = 10), below the clock panel $((h - navy - 1)) px (design 509 - 499 = 10)"
    # The re-layout scales by the outer height, title bar and all: the clock panel (top 320, height
    # 177, inside the 2-pixel border) ends at 2 + round(320 hr) + round(177 hr), hr being the
    # maximised outer height over the design one, and the title bar that does not grow leaves a
    # wider band than the design's 10 pixels.
    local outer_after rule
    outer_after=$(frame_of_now "$APP_WID" | awk '{ print $4 }')
    rule=$(awk -v a="$outer_after" -v b="$outer_before" -v h="$h" \
        'BEGIN { hr = a / b; printf "%d", h - (2 + sprintf("%.0f", 320 * hr) + sprintf("%.0f", 177 * hr)) }')
    if [ $((h - navy - 1 - rule)) -le 1 ] && [ $((rule - h + navy + 1)) -le 1 ]; then
        echo "$ROUND: maximised: the band under the clock panel is the $rule px that the re-layout's rule gives for outer heights $outer_before and $outer_after"
    else
        fault "maximised: the band under the clock panel is $((h - navy - 1)) px, the re-layout's rule gives $rule px for outer heights $outer_before and $outer_after"
    fi
}

# The checks on the running program (start_app) and the X display as it stands; $1 names the round
# in messages. Fails at the end if any check found a fault.
desktop_checks() {
    : "${E2E_WM:=the window manager}"
    ROUND=$1
    ROUND_TAG=${1//[^A-Za-z0-9]/-}
    DESKTOP_FAULTS=()
    read_monitors
    echo "$ROUND: ${#MONITORS[@]} monitor(s): $(printf '[%s] ' "${MONITORS[@]}")primary $PRIMARY, window manager $E2E_WM"
    local check
    for check in check_main_window check_about_and_report_showings check_name_prompt_showing check_lectern_window \
        "$([ ${#MONITORS[@]} -ge 2 ] && echo check_view_two_monitors || echo check_view_one_monitor)" \
        report_maximised_layout; do
        local started=$SECONDS
        "$check"
        echo "$ROUND: $check took $((SECONDS - started)) s"
    done
    if [ ${#DESKTOP_FAULTS[@]} = 0 ]; then
        echo "SUMMARY $ROUND: PASS"
    else
        echo "SUMMARY $ROUND: FAIL, ${#DESKTOP_FAULTS[@]} fault(s):$(printf '\n  - %s' "${DESKTOP_FAULTS[@]}")"
        return 1
    fi
}

# Runs desktop_checks as round $3 in a session of its own: a fresh home, PulseAudio, the
# accessibility bus, then the desktop that command $1 starts on $2 monitors (it exports DISPLAY
# and whatever else its session would), and the program with no platform named, which must come
# up on that X display; then command $4, if given, in the same session. All of it ends with the
# round; its files are under $E2E_TMP/round-$2. The script goes on whatever the round finds:
# ROUND_STATUS is its exit status, ROUND_SECONDS its run time.
desktop_round() {
    local started=$SECONDS
    set +e
    (
        set -e
        # shellcheck disable=SC2034 # read by e2e_cleanup, the round's trap
        E2E_PIDS=()
        E2E_TMP=$E2E_TMP/round-$2
        export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
        mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
        trap e2e_cleanup EXIT
        start_pulse
        start_accessibility
        "$1" "$2"
        unset QT_QPA_PLATFORM
        start_app
        desktop_checks "$3"
        if [ -n "${4:-}" ]; then
            kill "$APP_PID"
            wait_until "e2e_gone $APP_PID" 10 || fail "$3: the program did not end"
            "$4"
        fi
    )
    ROUND_STATUS=$?
    set -e
    ROUND_SECONDS=$((SECONDS - started))
}

# Runs desktop_round with the desktop that command $1 starts ($2 names it) on one monitor and then
# on two, and command $3, if given, after each; prints a summary line for each round and fails if
# either failed.
desktop_rounds() {
    local monitors summary=() failed=0
    for monitors in 1 2; do
        desktop_round "$1" "$monitors" "$2, $monitors monitor(s)" "${3:-}"
        if [ "$ROUND_STATUS" = 0 ]; then
            summary+=("$2, $monitors monitor(s): PASS in $ROUND_SECONDS s")
        else
            summary+=("$2, $monitors monitor(s): FAIL (status $ROUND_STATUS) in $ROUND_SECONDS s")
            failed=1
        fi
    done
    printf 'ROUND %s\n' "${summary[@]}"
    [ "$failed" = 0 ] || fail "$2: a round failed (above)"
}
