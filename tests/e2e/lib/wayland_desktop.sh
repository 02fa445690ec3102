# shellcheck shell=bash
# The Wayland sessions of GNOME (gnome-shell, headless) and KDE Plasma (kwin_wayland, virtual),
# each with Xwayland and one or two monitors of 1920 x 1080 side by side, drawn in memory. Both refuse to run as root: they run as the system user lecternlamp-e2e (made if
# missing), in a process group of their own that goes whole at the end of the check; root's
# clients reach them through the Wayland socket's absolute path and Xwayland's display, which the
# desktop's user opens to root. Exports WAYLAND_DISPLAY, DISPLAY and XDG_CURRENT_DESKTOP as the
# desktop's own session would.

DESKTOP_USER=lecternlamp-e2e

# Makes the desktop's user and folder ($DESKTOP_DIR, with its runtime folder run/).
desktop_user_dir() {
    if [ "$(id -u)" = 0 ]; then
        id -u $DESKTOP_USER >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin $DESKTOP_USER ||
            fail "could not make the user $DESKTOP_USER that the desktop runs as"
        # The desktop's user passes through the check's folders (a round's within the check's) to
        # its own.
        local folder=$E2E_TMP
        while [[ $folder == /tmp/lecternlamp-* ]]; do
            chmod 711 "$folder"
            folder=$(dirname "$folder")
        done
    fi
    DESKTOP_DIR=$E2E_TMP/desktop
    mkdir -p "$DESKTOP_DIR/run"
    chmod 700 "$DESKTOP_DIR" "$DESKTOP_DIR/run"
    # Xwayland puts its sockets here; the folder is everyone's, as the system makes it.
    mkdir -p /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
}

# Runs "$@" as the desktop's user, with a clean environment but for what follows.
as_desktop_user() {
    local env=(env -i PATH=/usr/bin:/bin HOME="$DESKTOP_DIR" XDG_RUNTIME_DIR="$DESKTOP_DIR/run")
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid "$(id -u $DESKTOP_USER)" --regid "$(id -g $DESKTOP_USER)" --clear-groups "${env[@]}" "$@"
    else
        "${env[@]}" "$@"
    fi
}

# Starts "$@" as the desktop's user in a process group of its own (its buses, Xwayland and what
# they start belong to it), which the check's end takes down whole; sets DESKTOP_PID.
start_desktop_process() {
    if [ "$(id -u)" = 0 ]; then
        chown -R $DESKTOP_USER: "$DESKTOP_DIR"
    fi
    setsid bash -c "$(declare -f as_desktop_user); DESKTOP_DIR='$DESKTOP_DIR' DESKTOP_USER=$DESKTOP_USER; \
        as_desktop_user \"\$@\"" desktop "$@" >"$E2E_TMP/desktop.log" 2>&1 &
    DESKTOP_PID=$!
    E2E_PIDS+=("$DESKTOP_PID")
    trap 'kill -- -$DESKTOP_PID 2>/dev/null || true; e2e_cleanup' EXIT
}

# Waits for the desktop's Xwayland, opens it to root and exports DISPLAY.
use_desktop_xwayland() {
    local args
    wait_until 'args=$(pgrep -a -s "$DESKTOP_PID" Xwayland | head -n1); [ -n "$args" ] || e2e_gone $DESKTOP_PID' 30
    [ -n "$args" ] || fail "$1 started no Xwayland: $(tail -n 10 "$E2E_TMP/desktop.log")"
    DISPLAY=$(grep -o ' :[0-9]*' <<<"$args" | head -n1 | tr -d ' ')
    local auth
    auth=$(grep -o -- '-auth [^ ]*' <<<"$args" | cut -d' ' -f2 || true)
    wait_until "as_desktop_user DISPLAY=$DISPLAY ${auth:+XAUTHORITY=$auth} xhost +si:localuser:$(id -un) >/dev/null 2>&1" 30 ||
        fail "$1's Xwayland on $DISPLAY did not let the check in"
    export DISPLAY
    unset XAUTHORITY
    wait_until 'xdotool getdisplaygeometry >/dev/null 2>&1' 10 || fail "Xwayland on $DISPLAY takes no clients"
}

# Waits until Xwayland shows $1 monitors.
wait_for_monitors() {
    wait_until "[ \"\$(xrandr --listmonitors 2>/dev/null | sed -n 's/^Monitors: //p')\" = $1 ]" 20 ||
        fail "Xwayland shows $(xrandr --listmonitors 2>/dev/null | sed -n 's/^Monitors: //p') monitors, expected $1"
}

# An extension of the checks' own that lets them read the shell's windows through its Eval call
# (unsafe mode), and the settings that enable it, in a key file rather than dconf's database.
gnome_checks_extension() {
    local uuid=checks@lecternlamp.example.org
    local folder=$DESKTOP_DIR/.local/share/gnome-shell/extensions/$uuid
    mkdir -p "$folder" "$DESKTOP_DIR/.config/glib-2.0/settings"
    cat >"$folder/metadata.json" <<JSON
{"uuid": "$uuid", "name": "Lecternlamp checks", "description": "Lets the checks read the windows",
 "shell-version": ["43"]}
JSON
    cat >"$folder/extension.js" <<'JS'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
JS
    printf "[org/gnome/shell]\nenabled-extensions=['%s']\n" "$uuid" >"$DESKTOP_DIR/.config/glib-2.0/settings/keyfile"
}

# Prints what the JavaScript expression $1 gives inside gnome-shell, as JSON (without quotes or
# escapes: give it numbers, booleans, and arrays and objects of them).
shell_eval() {
    local answer
    answer=$(as_desktop_user DBUS_SESSION_BUS_ADDRESS="$GNOME_BUS" gdbus call --session --dest org.gnome.Shell \
        --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    [[ $answer == "(true, '"* ]] || return 1
    answer=${answer#"(true, '"}
    echo "${answer%"')"}"
}

# GNOME's shell, headless, on $1 virtual monitors. It needs a system bus and has none here: it gets
# one of its own, which lets everything through. Sets GNOME_BUS to its session bus, for
# shell_eval.
start_gnome_wayland() {
    command -v gnome-shell >/dev/null || fail "gnome-shell is not installed"
    desktop_user_dir
    gnome_checks_extension
    cat >"$DESKTOP_DIR/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$DESKTOP_DIR/run/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_type="method_call"/> <allow send_type="signal"/>
    <allow send_type="method_return"/> <allow send_type="error"/>
    <allow receive_type="method_call"/> <allow receive_type="signal"/>
    <allow receive_type="method_return"/> <allow receive_type="error"/>
  </policy>
</busconfig>
EOF
    local monitors=() i
    for ((i = 0; i < $1; i++)); do monitors+=(--virtual-monitor 1920x1080); done
    start_desktop_process bash -c 'dbus-daemon --config-file="$HOME/system-bus.conf" --nofork &
        export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/system_bus
        for i in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/system_bus" ] && break; sleep 0.1; done
        export GSETTINGS_BACKEND=keyfile
        exec dbus-run-session -- gnome-shell --headless --wayland --wayland-display gnome "$@"' gnome "${monitors[@]}"
    wait_until '[ -S "$DESKTOP_DIR/run/gnome" ] || e2e_gone $DESKTOP_PID' 30
    [ -S "$DESKTOP_DIR/run/gnome" ] || fail "gnome-shell did not start: $(tail -n 10 "$E2E_TMP/desktop.log")"
    export WAYLAND_DISPLAY=$DESKTOP_DIR/run/gnome XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    E2E_WM=gnome-shell
    local shell
    shell=$(pgrep -o -s "$DESKTOP_PID" -x gnome-shell) || fail "no gnome-shell process"
    GNOME_BUS=$(tr '\0' '\n' <"/proc/$shell/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
    wait_until '[ "$(shell_eval global.context.unsafe_mode)" = true ]' 30 ||
        fail "gnome-shell did not let the checks read its windows: $(tail -n 5 "$E2E_TMP/desktop.log")"
    # The shell shows its overview once it has started up, and there no window takes the keyboard;
    # a user leaves it first.
    wait_until '[ "$(shell_eval imports.ui.main.layoutManager._startingUp)" = false ]' 30 ||
        fail "gnome-shell did not finish starting up"
    wait_until 'shell_eval "imports.ui.main.overview.hide(), imports.ui.main.overview.visible" >/dev/null &&
                [ "$(shell_eval "imports.ui.main.overview.visible || imports.ui.main.overview.animationInProgress")" = false ]' 20 ||
        fail "gnome-shell stayed in its overview"
    use_desktop_xwayland gnome-shell
    wait_for_monitors "$1"
}

# KDE's kwin on $1 virtual outputs. /usr/bin/kwin_wayland carries a file capability
# (cap_sys_resource, for its real-time scheduling) that this sandbox refuses to exec ("Operation
# not permitted"): a plain copy, which has none, runs.
start_kde_wayland() {
    command -v kwin_wayland >/dev/null || fail "kwin_wayland is not installed"
    desktop_user_dir
    cp "$(command -v kwin_wayland)" "$DESKTOP_DIR/kwin_wayland"
    start_desktop_process dbus-run-session -- "$DESKTOP_DIR/kwin_wayland" --virtual --width 1920 --height 1080 \
        --output-count "$1" --xwayland --socket kde
    wait_until '[ -S "$DESKTOP_DIR/run/kde" ] || e2e_gone $DESKTOP_PID' 30
    [ -S "$DESKTOP_DIR/run/kde" ] || fail "kwin_wayland did not start: $(tail -n 10 "$E2E_TMP/desktop.log")"
    export WAYLAND_DISPLAY=$DESKTOP_DIR/run/kde XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true
    # shellcheck disable=SC2034 # read by the scripts that source this file
    E2E_WM=kwin_wayland
    use_desktop_xwayland kwin_wayland
    wait_for_monitors "$1"
}
