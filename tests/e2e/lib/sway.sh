# shellcheck shell=bash
# A Wayland desktop of the check's own: sway on its headless back end, with Xwayland, drawn in
# memory (lib/e2e.sh loads it). sway refuses to run as root, so under root it runs as the system
# user lecternlamp-e2e (made if missing); root's clients reach it through the socket's absolute
# path. grim takes its screenshots, wtype types into it, swaymsg reads its windows.

SWAY_USER=lecternlamp-e2e
APP_ID=org.example.lecternlamp

# Becomes the command "$@" run as the user sway runs as, with a clean environment but for what
# follows; start it in the background (cmd &), so that $! is the command's own PID.
exec_as_sway_user() {
    local env=(env -i PATH=/usr/bin:/bin HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR/run")
    if [ "$(id -u)" = 0 ]; then
        exec setpriv --reuid "$(id -u $SWAY_USER)" --regid "$(id -g $SWAY_USER)" --clear-groups "${env[@]}" "$@"
    fi
    exec "${env[@]}" "$@"
}

# Starts sway on one 1280 x 1024 output, the program's windows floating as on a desktop (sway
# tiles them otherwise); exports WAYLAND_DISPLAY and SWAYSOCK, and keeps the seat's keyboard.
start_sway() {
    local binary
    for binary in sway swaymsg grim wtype Xwayland xhost; do
        command -v $binary >/dev/null || fail "$binary is not installed"
    done
    if [ "$(id -u)" = 0 ]; then
        id -u $SWAY_USER >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin $SWAY_USER ||
            fail "could not make the user $SWAY_USER that sway runs as"
        # sway's user passes through the check's folder to its own.
        chmod 711 "$E2E_TMP"
    fi
    SWAY_DIR=$E2E_TMP/sway
    mkdir -p "$SWAY_DIR/run"
    chmod 700 "$SWAY_DIR" "$SWAY_DIR/run"
    cat >"$SWAY_DIR/config" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland enable
for_window [app_id="$APP_ID"] floating enable
for_window [class="(?i)lecternlamp"] floating enable
exec xhost +si:localuser:$(id -un) >"$SWAY_DIR/xhost.log" 2>&1 && echo "\$DISPLAY" >"$SWAY_DIR/x-display"
EOF
    if [ "$(id -u)" = 0 ]; then
        chown -R $SWAY_USER: "$SWAY_DIR"
    fi
    exec_as_sway_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$SWAY_DIR/config" >"$E2E_TMP/sway.log" 2>&1 &
    SWAY_PID=$!
    E2E_PIDS+=("$SWAY_PID")
    wait_until '[ -S "$SWAY_DIR/run/wayland-1" ] && ls "$SWAY_DIR"/run/sway-ipc.*.sock >/dev/null 2>&1 || e2e_gone $SWAY_PID' 20
    if e2e_gone $SWAY_PID || [ ! -S "$SWAY_DIR/run/wayland-1" ]; then
        fail "sway did not start: $(tail -n 10 "$E2E_TMP/sway.log")"
    fi
    export WAYLAND_DISPLAY=$SWAY_DIR/run/wayland-1
    SWAYSOCK=$(ls "$SWAY_DIR"/run/sway-ipc.*.sock)
    export SWAYSOCK
    wait_until 'swaymsg -t get_outputs >/dev/null 2>&1' 10 || fail "sway does not answer on $SWAYSOCK"
    # The headless seat loses its keyboard between two wtype runs unless one stays connected.
    wtype -s 86400000 -k Shift_L >"$E2E_TMP/wtype.log" 2>&1 &
    E2E_PIDS+=($!)
}

# Exports DISPLAY as Xwayland's display under sway (Xwayland starts with the first X client); it
# takes clients of sway's user only, so sway lets the check's user in first.
use_xwayland() {
    wait_until '[ -s "$SWAY_DIR/x-display" ]' 10 ||
        fail "sway told no Xwayland display: $(cat "$SWAY_DIR/xhost.log" 2>/dev/null)"
    DISPLAY=$(cat "$SWAY_DIR/x-display")
    [ -n "$DISPLAY" ] || fail "sway runs without Xwayland: $(grep -i xwayland "$E2E_TMP/sway.log" | tail -n 3)"
    export DISPLAY
}

# Prints "X Y WIDTH HEIGHT SHELL" of the content of each visible window titled $1 that sway
# shows (the title bar left out), one line each, SHELL being xdg_shell (a Wayland client) or
# xwayland.
sway_window() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("visible") and node.get("shell"):
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], node["shell"])
' "$1"
}

# Waits up to $3 seconds (default 10) until sway shows $2 windows titled $1; sets SWAY_WIN to
# the last one's "X Y WIDTH HEIGHT SHELL".
wait_for_sway_windows() {
    # shellcheck disable=SC2034 # read in wait_until's condition
    SWAY_TITLE=$1 SWAY_COUNT=$2
    wait_until '[ "$(sway_window "$SWAY_TITLE" | wc -l)" = "$SWAY_COUNT" ]' "${3:-10}" || return 1
    # shellcheck disable=SC2034 # read by the scripts that source this file
    SWAY_WIN=$(sway_window "$1" | tail -n 1)
}

# Takes a screenshot of the whole output into $1.
grab() { grim "$1"; }
