#!/usr/bin/env bash
# The whole round of the Debian package on this machine: installs it with apt, checks the installed
# files and validates the menu entry and the AppStream data, starts the program from the menu
# entry's Exec line under a private X server and sound server and hears a lamp test's cue, then
# purges the package and checks that none of its files remain. Needs root (or sudo) and apt's
# network for the package's dependencies, so it is not one of the test command's checks.
# Usage: scripts/check-package.sh [the.deb]   (without one, scripts/package.sh builds it first)
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

deb="${1:-}"
if [ -z "$deb" ]; then
    deb="$(bash scripts/package.sh | tee /dev/stderr | tail -n 1)"
fi
deb="$(realpath "$deb")"

tools=(desktop-file-utils appstream man-db xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils procps
       python3)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

echo "Installing $deb"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
purged=""
purge() {
    [ -z "$purged" ] || return 0
    purged=yes
    DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq lecternlamp >/dev/null
}

id=org.example.lecternlamp
desktop_file=/usr/share/applications/$id.desktop
expected=(/usr/bin/lecternlamp "$desktop_file" "/usr/share/metainfo/$id.metainfo.xml"
          /usr/share/man/man1/lecternlamp.1.gz "/usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
mapfile -t installed < <(dpkg -L lecternlamp | while read -r f; do [ -d "$f" ] || echo "$f"; done)
for f in "${expected[@]}"; do
    [ -f "$f" ] || { purge; echo "FAIL: $f was not installed" >&2; exit 1; }
done
echo "Installed files:"
printf '  %s\n' "${installed[@]}"

desktop-file-validate "$desktop_file"
appstreamcli validate --no-net --pedantic /usr/share/metainfo/$id.metainfo.xml
# groff's warnings about the manual page, as lintian reads them
man_warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    /usr/share/man/man1/lecternlamp.1.gz 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || { purge; echo "FAIL: the manual page: $man_warnings" >&2; exit 1; }

# The program as the menu starts it, in a session of its own (see tests/e2e/lib/session.sh).
exec_line="$(sed -n 's/^Exec=//p' "$desktop_file")"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_file")"
set -- "$exec_line"
# shellcheck disable=SC2034 # set for session.sh, sourced by lib/e2e.sh below
E2E_NAME=package
source "$repo/tests/e2e/lib/e2e.sh"
trap 'e2e_cleanup; purge' EXIT

start_xvfb
start_pulse
RECORDING="$E2E_TMP/cue.raw"
start_recording "$RECORDING"
start_app
echo "\"$exec_line\" showed its window $APP_WID"
# The desktop matches the running window to its menu entry by the window's class.
xprop -id "$APP_WID" WM_CLASS | grep -q "\"$wm_class\"\$" \
    || fail "the window's class is $(xprop -id "$APP_WID" WM_CLASS), the menu entry expects $wm_class"
wait_until '[ -s "$RECORDING" ]' 10 || fail "nothing recorded from the null sink"
window_origin
lamp_test 122 158 1k
heard_1k() { python3 "$repo/tests/e2e/helpers/analyse_cues.py" "$RECORDING" | grep -q ' 1k '; }
wait_until heard_1k 10 || fail "the green lamp's 1 kHz cue was not heard in the sink"
echo "The green lamp's test sounded its 1 kHz cue in the null sink"
kill "$APP_PID"
wait_until 'e2e_gone "$APP_PID"' 10 || fail "the program did not end"

purge
for f in "${installed[@]}"; do
    [ ! -e "$f" ] || fail "$f is left after purging the package"
done
dpkg-query -W -f='${Status}' lecternlamp 2>/dev/null | grep -q "install ok installed" \
    && fail "lecternlamp is still installed"
echo "Purged: none of the package's ${#installed[@]} files is left"
echo "PASS"
