# shellcheck shell=bash
# A real Xorg server with the dummy video driver (xserver-xorg-video-dummy), for checks that need
# what Xvfb does not give: RandR outputs that window managers place full-screen windows by;
# start_xorg_dummy can stand wherever start_xvfb does.

# Writes the server's configuration for $1 monitors (1 or 2) to file $2: one dummy device with
# that many outputs (DUMMY0, DUMMY1), video memory enough for a 3840 x 1080 screen, and no input
# devices of the machine's (xdotool's XTEST input needs none).
xorg_dummy_config() {
    cat >"$2" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
    Option "ConstantDPI" "true"
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1920x1080"
        Virtual $((1920 * $1)) 1080
    EndSubSection
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
EndSection
CONF
}

# The names of the server's RandR outputs, one a line.
xorg_outputs() { xrandr | awk '/ (dis)?connected/ { print $1 }'; }

# Starts Xorg with the dummy driver and $1 monitors (1: DUMMY0 1920 x 1080; 2: DUMMY0 1920 x 1080,
# the primary one, and DUMMY1 1920 x 1080 at its right), on a display number of its own that it
# picks and tells (-displayfd); exports DISPLAY. Its configuration and log are under $E2E_TMP.
start_xorg_dummy() {
    local monitors=${1:?start_xorg_dummy: 1 or 2 monitors}
    [ "$monitors" = 1 ] || [ "$monitors" = 2 ] || fail "start_xorg_dummy: $monitors monitors, expected 1 or 2"
    command -v Xorg >/dev/null || fail "Xorg is not installed (xserver-xorg-core)"
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || fail "the dummy video driver is not installed (xserver-xorg-video-dummy)"
    local conf="$E2E_TMP/xorg-$monitors.conf" log="$E2E_TMP/xorg.log"
    xorg_dummy_config "$monitors" "$conf"
    : >"$E2E_TMP/display"
    exec 3>"$E2E_TMP/display"
    # Xorg takes an absolute -config path only from root; -configdir at an empty folder keeps the
    # machine's xorg.conf.d out.
    mkdir -p "$E2E_TMP/xorg.conf.d"
    Xorg -displayfd 3 -noreset -nolisten tcp -config "$conf" -configdir "$E2E_TMP/xorg.conf.d" \
        -logfile "$log" -novtswitch -sharevts >"$E2E_TMP/xorg.out" 2>&1 &
    E2E_PIDS+=($!)
    # shellcheck disable=SC2034 # read in wait_until's condition below and by the checks
    E2E_XORG_PID=$!
    exec 3>&-
    wait_until '[ -s "$E2E_TMP/display" ] || e2e_gone $E2E_XORG_PID' 20
    [ -s "$E2E_TMP/display" ] ||
        fail "Xorg with the dummy driver did not start: $(grep -E '\(EE\)|Fatal' "$log" "$E2E_TMP/xorg.out" 2>/dev/null | tail -n 8)"
    DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export DISPLAY
    wait_until 'xdotool getdisplaygeometry >/dev/null 2>&1' 10 || fail "Xorg on $DISPLAY takes no clients"
    local outputs=(--output DUMMY0 --mode 1920x1080 --pos 0x0 --primary)
    if [ "$monitors" = 2 ]; then
        xrandr --addmode DUMMY1 1920x1080 2>>"$E2E_TMP/xrandr.log" ||
            fail "xrandr could not give DUMMY1 a 1920x1080 mode (outputs: $(xorg_outputs | paste -sd' ')): $(cat "$E2E_TMP/xrandr.log")"
        outputs+=(--output DUMMY1 --mode 1920x1080 --right-of DUMMY0)
    fi
    xrandr "${outputs[@]}" 2>>"$E2E_TMP/xrandr.log" ||
        fail "xrandr could not set up the outputs (${outputs[*]}; outputs: $(xorg_outputs | paste -sd' ')): $(cat "$E2E_TMP/xrandr.log")"
    wait_until "[ \"\$(xrandr --listmonitors | sed -n 's/^Monitors: //p')\" = $monitors ]" 10 ||
        fail "Xorg on $DISPLAY shows not $monitors monitors: $(xrandr --listmonitors)"
}
