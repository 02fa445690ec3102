#!/usr/bin/env bash
# The Windows setup program, end to end under Wine: in a fresh Wine prefix of its own, "/S"
# installs silently into Program Files with a Start-menu shortcut for all users and an entry in
# Add/Remove Programs, and an inbound rule in Windows Firewall's registry for the lectern page's
# ports; the program, its uninstaller and the setup carry valid signatures when a certificate is
# named; the program starts from that shortcut, shows its window and serves its lectern page at F6;
# while it runs, the setup and the uninstaller refuse and leave the installation whole; the setup
# of an older version refuses over a newer installation; the uninstaller that entry names, run
# silently as administrators run it, leaves no file, folder, shortcut, firewall rule or registry key
# of the program behind. Then "/CurrentUser /S" installs for the user alone: into the user's
# programs folder, with the user's shortcut and entry, nothing of the machine's; its uninstaller
# leaves nothing behind either.
# Wine runs every program as an administrator, so an installation without administrator rights
# shows here only by what it writes, and by the setup asking Windows for no more than the user has.
# Usage: tests/windows/installer_check.sh path/to/Lecternlamp-<version>-setup.exe [newer-setup.exe]
#   newer-setup.exe          the same setup claiming a newer version (package.sh's
#                            LECTERNLAMP_SETUP_ALSO_AS_VERSION), its version in its name
#   LECTERNLAMP_SIGNED_BY    the certificate (PEM) the setup, its uninstaller and the program must
#                            be signed by
set -euo pipefail

SETUP="$(realpath "${1:?usage: $0 path/to/Lecternlamp-<version>-setup.exe [newer-setup.exe]}")"
[ -f "$SETUP" ] || { echo "FAIL: no setup program $SETUP" >&2; exit 1; }
NEWER_SETUP=${2:+$(realpath "$2")}
E2E_NAME=windows-installer
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/wine.sh"
started=$SECONDS
TODAY=$(date +%Y%m%d)

# What is left out of a run outside CI is named; under CI it fails.
not_checked() {
    [ "${CI:-}" != true ] || fail "$1"
    echo "NOT CHECKED: $1"
}

# The version the setup must register: the program's own, from the top CMakeLists.txt.
VERSION=$(sed -n 's/^project(Lecternlamp VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
[ -n "$VERSION" ] || fail "no version in CMakeLists.txt's project()"
# The publisher the entry must name, as cmake/product.cmake sets it.
PUBLISHER=$(sed -n 's/^set(LECTERNLAMP_PUBLISHER "\(.*\)")$/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../cmake/product.cmake")
[ -n "$PUBLISHER" ] || fail "no LECTERNLAMP_PUBLISHER in cmake/product.cmake"
if [ -n "$NEWER_SETUP" ]; then
    [[ $(basename "$NEWER_SETUP") =~ ^Lecternlamp-([0-9.]+)-setup\.exe$ ]] || fail "no version in the name of $NEWER_SETUP"
    NEWER_VERSION=${BASH_REMATCH[1]}
    if [ "$NEWER_VERSION" = "$VERSION" ] ||
        [ "$(printf '%s\n' "$VERSION" "$NEWER_VERSION" | sort -V | tail -n1)" != "$NEWER_VERSION" ]; then
        fail "$NEWER_SETUP is of version $NEWER_VERSION, not newer than $VERSION"
    fi
fi

# Wine quiet, without its offers to install Mono and Gecko, and without menu entries on this
# machine for the shortcuts it sees made.
export WINEPREFIX="$E2E_TMP/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
DRIVE_C="$WINEPREFIX/drive_c"
INSTDIR="$DRIVE_C/Program Files/Lecternlamp"
WIN_INSTDIR='C:\Program Files\Lecternlamp'
SHORTCUT="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Lecternlamp.lnk"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lecternlamp'
# Where Windows Firewall keeps its rules, one value each, and the id of the lectern page's rule.
FIREWALL_RULES='HKLM\SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\FirewallRules'
FIREWALL_RULE_ID=Lecternlamp-LecternPage-In-TCP
# The ports the program tries for its lectern page, from the program's own sources: the rule must
# let in each of them.
switch_h="$(dirname "${BASH_SOURCE[0]}")/../../lectern_page/lectern_page_switch.h"
FIRST_PORT=$(sed -n 's/.*quint16 defaultPort = \([0-9]*\);.*/\1/p' "$switch_h")
PORT_COUNT=$(sed -n 's/.*int portsToTry = \([0-9]*\);.*/\1/p' "$switch_h")
[ -n "$FIRST_PORT" ] && [ -n "$PORT_COUNT" ] || fail "no defaultPort or portsToTry in $switch_h"

trap wine_cleanup EXIT

# Waits up to $1 seconds until every Windows process of the prefix has ended.
wait_for_wine() {
    timeout "$1" wineserver -w || fail "Wine's processes were still running after $1 s"
}

# Prints what drive C: holds, one "type path" a line, sorted.
drive_listing() {
    (cd "$DRIVE_C" && find . -mindepth 1 -printf '%y %P\n' | LC_ALL=C sort)
}

# Prints the registry under key $1 as `reg export` writes it, in UTF-8 with Unix line ends, one
# key a paragraph. Left out: the network cards, which Wine keeps in step with this machine's
# interfaces (the network namespaces other checks make and remove come and go there).
registry() {
    wine reg export "$1" "$E2E_TMP/export.reg" /y >/dev/null || fail "reg export $1 failed"
    iconv -f UTF-16 -t UTF-8 "$E2E_TMP/export.reg" | tr -d '\r' |
        awk 'BEGIN { RS = ""; ORS = "\n\n" } !/^\[[^]]*\\Windows NT\\CurrentVersion\\NetworkCards\\/'
}

# Prints the data of value $1 of the program's uninstall key (default the machine's), as
# `reg query` shows it.
uninstall_value() {
    wine reg query "${2:-$UNINSTALL_KEY}" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}

# Runs Windows command line $1 from a batch file and returns its exit code: wine would quote an
# argument with spaces, and the uninstaller takes "_?=" only unquoted, last on its line.
run_windows_line() {
    printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$E2E_TMP/line.cmd"
    timeout 120 wine cmd /c "Z:${E2E_TMP//\//\\}\\line.cmd"
}

# Prints what makes an installation in folder $1 whole: each file's checksum, shortcut $2's and the
# values of uninstall key $3.
installation_state() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
    echo "shortcut $(sha256sum <"$2")"
    wine reg query "$3" | tr -d '\r'
}

# Runs the setup or uninstaller of command $2 and following, which must end with status $1 and
# leave the installation of state file $E2E_TMP/state as it was.
refused_with() {
    local expected=$1 status=0
    shift
    "$@" || status=$?
    [ "$status" = "$expected" ] || fail "'$*' ended with status $status, not $expected"
    installation_state "$INSTDIR" "$SHORTCUT" "$UNINSTALL_KEY" | diff "$E2E_TMP/state" - >"$E2E_TMP/state.diff" ||
        fail "'$*' changed the installation: $(head -n 20 "$E2E_TMP/state.diff")"
}

# Prints the data of the lectern page's firewall rule value, as `reg query` shows it; nothing when
# there is none.
firewall_rule() {
    wine reg query "$FIREWALL_RULES" /v "$FIREWALL_RULE_ID" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$FIREWALL_RULE_ID \+REG_SZ \+//p"
}

# Prints field $2 of firewall rule $1 (Windows' "v2.30|Key=Value|...|" form); each field once.
rule_field() {
    local count
    count=$(tr '|' '\n' <<<"$1" | grep -c "^$2=")
    [ "$count" = 1 ] || fail "the firewall rule has $count fields $2: $1"
    tr '|' '\n' <<<"$1" | sed -n "s/^$2=//p"
}

# Prints Windows Firewall's rules, one "id REG_SZ data" a line, sorted.
firewall_rules() {
    wine reg query "$FIREWALL_RULES" | tr -d '\r' | { grep '^ ' || true; } | LC_ALL=C sort
}

# Whether the program's window is shown; sets WID.
program_window_shown() {
    WID=$(xdotool search --onlyvisible --name '^Lecternlamp$' 2>/dev/null | head -n1)
    [ -n "$WID" ]
}

# Whether the install folder has gone.
install_folder_gone() { [ ! -e "$INSTDIR" ]; }

start_xvfb
wine wineboot --init >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$E2E_TMP/wineboot.log")"
wait_for_wine 180
drive_listing >"$E2E_TMP/drive-before"
registry 'HKLM\Software' >"$E2E_TMP/hklm-before"
registry 'HKCU\Software' >"$E2E_TMP/hkcu-before"
# A fresh prefix has no firewall rules, where Windows has many: one of another program's, which
# the setup and the uninstaller must leave as it is.
wine reg add "$FIREWALL_RULES" /v Another-Program-In-TCP /t REG_SZ /f \
    /d 'v2.30|Action=Allow|Active=TRUE|Dir=In|Protocol=6|Profile=Private|LPort=5000|App=C:\Another\another.exe|Name=Another program|' \
    >/dev/null || fail "could not add another program's firewall rule"
firewall_rules >"$E2E_TMP/firewall-before"
echo "Wine prefix ready after $((SECONDS - started)) s"

# --- Silent install -------------------------------------------------------------------------------
timeout 180 wine "$SETUP" /S || fail "the silent setup ended with status $?"
wait_for_wine 60
for file in lecternlamp.exe Uninstall.exe LICENSE.txt THIRD-PARTY.txt licenses/LGPL-3.txt licenses/Qt.txt; do
    [ -f "$INSTDIR/$file" ] || fail "the setup installed no $file into Program Files\\Lecternlamp"
done
# A Qt program cannot show a window without the platform plugin, nor a DLL it imports: the start
# below checks those; here, that nothing the setup brings went elsewhere.
[ -f "$SHORTCUT" ] || fail "no Start-menu shortcut Lecternlamp.lnk for all users"
# The shortcut shows an icon of its own (LinkFlags bit HasIconLocation, at offset 20).
flags=$(od -An -tu4 -j20 -N4 "$SHORTCUT" | tr -d ' ')
(((flags & 0x40) != 0)) || fail "the shortcut names no icon"

[ "$(uninstall_value DisplayName)" = Lecternlamp ] || fail "DisplayName is '$(uninstall_value DisplayName)'"
[ "$(uninstall_value DisplayVersion)" = "$VERSION" ] || fail "DisplayVersion is '$(uninstall_value DisplayVersion)', the program is $VERSION"
[ "$(uninstall_value Publisher)" = "$PUBLISHER" ] || fail "Publisher is '$(uninstall_value Publisher)', cmake/product.cmake's is '$PUBLISHER'"
installed_on=$(uninstall_value InstallDate)
[ "$installed_on" = "$TODAY" ] || [ "$installed_on" = "$(date +%Y%m%d)" ] ||
    fail "InstallDate is '$installed_on', today is $TODAY"
[ "$(uninstall_value DisplayIcon)" = "$WIN_INSTDIR\\lecternlamp.exe,0" ] || fail "DisplayIcon is '$(uninstall_value DisplayIcon)'"
[ "$(uninstall_value UninstallString)" = "\"$WIN_INSTDIR\\Uninstall.exe\"" ] ||
    fail "UninstallString is '$(uninstall_value UninstallString)'"
quiet=$(uninstall_value QuietUninstallString)
[ "$quiet" = "\"$WIN_INSTDIR\\Uninstall.exe\" /S" ] || fail "QuietUninstallString is '$quiet'"
for value in NoModify NoRepair; do
    [ "$(uninstall_value "$value")" = 0x1 ] || fail "$value is '$(uninstall_value "$value")'"
done
# The size Add/Remove Programs shows is what the folder holds, in KiB, give or take 10 %.
estimated=$(($(uninstall_value EstimatedSize)))
installed=$(du -sk --apparent-size "$INSTDIR" | cut -f1)
((estimated * 10 >= installed * 9 && estimated * 10 <= installed * 11)) ||
    fail "EstimatedSize is $estimated KiB, the folder holds $installed KiB"
echo "Installed after $((SECONDS - started)) s: $(find "$INSTDIR" -type f | wc -l) files, $installed KiB"

# Standard users run the setup without being asked for an administrator (Windows' "highest
# available" level), and may install for themselves alone.
level=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$SETUP" | head -n1)
[ "$level" = 'requestedExecutionLevel level="highestAvailable"' ] || fail "the setup asks Windows for '$level'"

# Signed, by the certificate named: the setup, the program and its lectern page's plugin as the
# setup installed them, and the uninstaller the setup wrote.
if [ -n "${LECTERNLAMP_SIGNED_BY:-}" ]; then
    for file in "$SETUP" "$INSTDIR/lecternlamp.exe" "$INSTDIR/plugins/lectern.dll" "$INSTDIR/Uninstall.exe"; do
        osslsigncode verify -CAfile "$LECTERNLAMP_SIGNED_BY" -in "$file" >"$E2E_TMP/verify.log" 2>&1 ||
            fail "the signature of ${file#"$DRIVE_C"/} does not verify: $(grep -iE 'error|fail' "$E2E_TMP/verify.log" | head -n 5)"
    done
    echo "Signatures of the setup, the program, its plugin and the uninstaller verify"
else
    not_checked "the signatures (no LECTERNLAMP_SIGNED_BY)"
fi

# The lectern page's firewall rule: inbound TCP to each port the program tries, allowed for the
# installed program on private networks alone, on and named, in the format Windows reads.
rule=$(firewall_rule)
[ -n "$rule" ] || fail "no firewall rule $FIREWALL_RULE_ID in $FIREWALL_RULES"
echo "Firewall rule $FIREWALL_RULE_ID: $rule"
[[ $rule == v2.[0-9]*'|'*'|' ]] || fail "the firewall rule is not in Windows' v2 form: $rule"
[ "$(rule_field "$rule" Action)" = Allow ] || fail "the firewall rule does not allow"
[ "$(rule_field "$rule" Active)" = TRUE ] || fail "the firewall rule is not on"
[ "$(rule_field "$rule" Dir)" = In ] || fail "the firewall rule is not for inbound connections"
[ "$(rule_field "$rule" Protocol)" = 6 ] || fail "the firewall rule is not for TCP"
[ "$(rule_field "$rule" Profile)" = Private ] || fail "the firewall rule is for '$(rule_field "$rule" Profile)', not private networks alone"
[ "$(rule_field "$rule" App)" = "$WIN_INSTDIR\\lecternlamp.exe" ] || fail "the firewall rule is for '$(rule_field "$rule" App)'"
[ -n "$(rule_field "$rule" Name)" ] || fail "the firewall rule has no name"
[[ $(rule_field "$rule" LPort) =~ ^([0-9]+)-([0-9]+)$ ]] || fail "the firewall rule's ports: $(rule_field "$rule" LPort)"
((BASH_REMATCH[1] <= FIRST_PORT && BASH_REMATCH[2] >= FIRST_PORT + PORT_COUNT - 1)) ||
    fail "the firewall rule lets in ports ${BASH_REMATCH[0]}; the program tries $FIRST_PORT to $((FIRST_PORT + PORT_COUNT - 1))"

# An update runs the setup over the installed program: the earlier one's uninstaller goes first,
# and the same files, shortcut and entry are there again.
find "$INSTDIR" -type f | LC_ALL=C sort >"$E2E_TMP/installed-files"
timeout 180 wine "$SETUP" /S || fail "the setup run over the installed program ended with status $?"
wait_for_wine 60
find "$INSTDIR" -type f | LC_ALL=C sort | diff "$E2E_TMP/installed-files" - >"$E2E_TMP/update.diff" ||
    fail "the files differ after the setup ran over the installed program: $(cat "$E2E_TMP/update.diff")"
[ -f "$SHORTCUT" ] || fail "the setup run over the installed program left no shortcut"
[ "$(uninstall_value QuietUninstallString)" = "$quiet" ] || fail "the setup run over the installed program left no uninstall entry"
[ "$(firewall_rule)" = "$rule" ] || fail "the setup run over the installed program left the firewall rule as '$(firewall_rule)'"

# --- The program, from its shortcut ---------------------------------------------------------------
wine start /unix "$SHORTCUT" || fail "the shortcut did not start"
wait_until program_window_shown 90 || fail "no window titled Lecternlamp within 90 s of starting the shortcut"
pid=$(xdotool getwindowpid "$WID")
# The shortcut starts the installed program in its own folder.
tr '\0' '\n' <"/proc/$pid/cmdline" | head -n1 | grep -qixF "$WIN_INSTDIR\\lecternlamp.exe" ||
    fail "the window belongs to '$(tr '\0' ' ' <"/proc/$pid/cmdline")', not the installed program"
[ "$(readlink "/proc/$pid/cwd")" = "$INSTDIR" ] || fail "the program runs in $(readlink "/proc/$pid/cwd")"
echo "The program's window showed after $((SECONDS - started)) s"

# While it runs, the setup refuses before it replaces anything (an earlier installation's
# uninstaller included), and so does the uninstaller, run in place as administrators run it to
# learn its exit code: both with 4, everything as it was.
installation_state "$INSTDIR" "$SHORTCUT" "$UNINSTALL_KEY" >"$E2E_TMP/state"
refused_with 4 timeout 120 wine "$SETUP" /S
refused_with 4 run_windows_line "\"$WIN_INSTDIR\\Uninstall.exe\" /S _?=$WIN_INSTDIR"
e2e_gone "$pid" && fail "the program ended while the setup and uninstaller ran"
echo "The setup and the uninstaller refused while the program ran, after $((SECONDS - started)) s"
# The installed copy has its lectern page (the plugin and the libraries it needs staged beside the
# program, nothing from the build): F6 opens its window, whose code names the view page, which the
# program serves on this machine.
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool key F6
wait_until 'PAGE_WID=$(xdotool search --onlyvisible --name "^Lecternlamp lectern page$" 2>/dev/null | head -n1); [ -n "$PAGE_WID" ]' 60 ||
    fail "F6 opened no lectern page window in the installed program"
view_code() { /usr/bin/import -window "$PAGE_WID" png:- 2>/dev/null | zbarimg -q --raw - 2>/dev/null | grep '/view$'; }
wait_until 'VIEW_URL=$(view_code) && [ -n "$VIEW_URL" ]' 30 || fail "the installed program's lectern page window shows no view code"
view_on_loopback="http://127.0.0.1:${VIEW_URL#http://*:}"
served=$(curl -s -m 5 -o "$E2E_TMP/view.html" -w '%{http_code}' "$view_on_loopback" || true)
[ "$served" = 200 ] && grep -q 'data-page="view"' "$E2E_TMP/view.html" ||
    fail "the installed program's view page answered $served: $(head -c 200 "$E2E_TMP/view.html" 2>/dev/null)"
echo "The installed program's lectern page answered after $((SECONDS - started)) s"
# Closed as Windows closes it (WM_CLOSE to its windows), not killed.
wine taskkill /im lecternlamp.exe >/dev/null || fail "taskkill found no lecternlamp.exe"
wait_until "e2e_gone $pid" 30 || fail "the program did not end within 30 s of being closed"
wait_for_wine 60

# --- The setup of an older version over a newer installation ------------------------------------
if [ -n "$NEWER_SETUP" ]; then
    timeout 180 wine "$NEWER_SETUP" /S || fail "the setup of version $NEWER_VERSION ended with status $?"
    wait_for_wine 60
    [ "$(uninstall_value DisplayVersion)" = "$NEWER_VERSION" ] ||
        fail "after the setup of version $NEWER_VERSION, DisplayVersion is '$(uninstall_value DisplayVersion)'"
    installation_state "$INSTDIR" "$SHORTCUT" "$UNINSTALL_KEY" >"$E2E_TMP/state"
    refused_with 3 timeout 120 wine "$SETUP" /S
    wait_for_wine 60
    # With its pages it asks, on leaving the first (the kind of installation), in a message box
    # of its own beside its window, both titled with the setup's caption (a page may add to the
    # window's); No ends it as /S does.
    wine "$SETUP" >/dev/null 2>&1 &
    setup_pid=$!
    setup_windows() { xdotool search --onlyvisible --name "^Lecternlamp ${VERSION//./\\.}( |\$)" 2>/dev/null; }
    wait_until '[ "$(setup_windows | wc -l)" -ge 1 ]' 60 || fail "the setup showed no window"
    E2E_POLL=1 wait_until '[ "$(setup_windows | wc -l)" = 2 ] || { xdotool key Return; false; }' 30 ||
        fail "the setup over a newer installation asked nothing on leaving its first page"
    # The box is the smaller of the two.
    box=$(for wid in $(setup_windows); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        echo "$((WIDTH * HEIGHT)) $wid"
    done | sort -n | head -n1 | cut -d' ' -f2)
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool key n
    wait_until "e2e_gone $setup_pid" 30 || fail "the setup did not end when told No"
    refused_with 3 wait "$setup_pid"
    wait_for_wine 60
    echo "The setup of $VERSION refused over $NEWER_VERSION, after $((SECONDS - started)) s"
else
    not_checked "the setup over a newer installation (no newer setup given)"
fi

# --- Silent uninstall, as the registry names it -----------------------------------------------------
# The uninstaller copies itself to the temporary folder, starts the copy and returns at once: the
# uninstall is over when every process of the prefix has ended.
uninstaller=${quiet%\" /S}
uninstaller=${uninstaller#\"}
timeout 60 wine "$uninstaller" /S || fail "the uninstaller ended with status $?"
wait_until install_folder_gone 60 || fail "Program Files\\Lecternlamp is still there: $(cd "$INSTDIR" && find . | head)"
wait_for_wine 60
echo "Uninstalled after $((SECONDS - started)) s"

[ ! -e "$SHORTCUT" ] || fail "the Start-menu shortcut is still there"
if wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1; then fail "the uninstall key is still in the registry"; fi
[ -z "$(firewall_rule)" ] || fail "the firewall rule is still there: $(firewall_rule)"
firewall_rules | diff "$E2E_TMP/firewall-before" - >"$E2E_TMP/firewall.diff" ||
    fail "Windows Firewall's rules differ after the uninstall: $(cat "$E2E_TMP/firewall.diff")"
echo "Firewall rule $FIREWALL_RULE_ID gone after the uninstall"
# NSIS's uninstaller runs from a copy of itself in the user's temporary folder (~nsuN.tmp\Un.exe),
# which cannot delete itself; Windows' clean-up of the temporary folder removes it. Nothing else
# may differ from before the install.
drive_listing | grep -vE '^[df] users/[^/]+/Temp/~nsu[0-9A-Za-z]*\.tmp(/Un[_A-Za-z]*\.exe)?$' >"$E2E_TMP/drive-after"
diff "$E2E_TMP/drive-before" "$E2E_TMP/drive-after" >"$E2E_TMP/drive.diff" ||
    fail "drive C: differs after the uninstall:
$(cat "$E2E_TMP/drive.diff")"
for hive in HKLM HKCU; do
    registry "$hive\\Software" >"$E2E_TMP/${hive,,}-after"
    diff "$E2E_TMP/${hive,,}-before" "$E2E_TMP/${hive,,}-after" >"$E2E_TMP/${hive,,}.diff" ||
        fail "$hive\\Software differs after the uninstall:
$(head -n 40 "$E2E_TMP/${hive,,}.diff")"
done
echo "Nothing of the installation for all users left after $((SECONDS - started)) s"

# --- For the user alone -------------------------------------------------------------------------
# In the same prefix, now as it was before: the user's programs folder, Start menu and entry.
local_app_data=$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')
app_data=$(wine cmd /c echo '%APPDATA%' | tr -d '\r')
[[ $local_app_data == C:\\* && $app_data == C:\\* ]] || fail "no LOCALAPPDATA or APPDATA: '$local_app_data' '$app_data'"
unix_path() { local p=${1#C:\\}; echo "$DRIVE_C/${p//\\//}"; }
WIN_USER_INSTDIR="$local_app_data\\Programs\\Lecternlamp"
USER_INSTDIR=$(unix_path "$WIN_USER_INSTDIR")
USER_SHORTCUT=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Lecternlamp.lnk")
USER_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lecternlamp'
timeout 180 wine "$SETUP" /CurrentUser /S || fail "the setup for the user alone ended with status $?"
wait_for_wine 60
for file in lecternlamp.exe Uninstall.exe plugins/lectern.dll platforms/qwindows.dll; do
    [ -f "$USER_INSTDIR/$file" ] || fail "the setup for the user alone installed no $file into $WIN_USER_INSTDIR"
done
[ ! -e "$INSTDIR" ] || fail "the setup for the user alone installed into Program Files"
[ -f "$USER_SHORTCUT" ] || fail "no Start-menu shortcut Lecternlamp.lnk of the user's"
[ ! -e "$SHORTCUT" ] || fail "the setup for the user alone made a shortcut for all users"
[ "$(uninstall_value InstallLocation "$USER_KEY")" = "$WIN_USER_INSTDIR" ] ||
    fail "the user's entry's InstallLocation is '$(uninstall_value InstallLocation "$USER_KEY")'"
[ "$(uninstall_value DisplayVersion "$USER_KEY")" = "$VERSION" ] || fail "the user's entry's DisplayVersion is '$(uninstall_value DisplayVersion "$USER_KEY")'"
[ "$(uninstall_value Publisher "$USER_KEY")" = "$PUBLISHER" ] || fail "the user's entry's Publisher is '$(uninstall_value Publisher "$USER_KEY")'"
[ "$(uninstall_value DisplayIcon "$USER_KEY")" = "$WIN_USER_INSTDIR\\lecternlamp.exe,0" ] ||
    fail "the user's entry's DisplayIcon is '$(uninstall_value DisplayIcon "$USER_KEY")'"
user_quiet=$(uninstall_value QuietUninstallString "$USER_KEY")
[ "$user_quiet" = "\"$WIN_USER_INSTDIR\\Uninstall.exe\" /S" ] || fail "the user's entry's QuietUninstallString is '$user_quiet'"
# Nothing of the machine's: no key under HKLM\Software, no firewall rule.
registry 'HKLM\Software' | diff "$E2E_TMP/hklm-before" - >"$E2E_TMP/hklm-user.diff" ||
    fail "the setup for the user alone wrote under HKLM\Software: $(head -n 20 "$E2E_TMP/hklm-user.diff")"
firewall_rules | diff "$E2E_TMP/firewall-before" - >"$E2E_TMP/firewall-user.diff" ||
    fail "the setup for the user alone changed Windows Firewall's rules: $(cat "$E2E_TMP/firewall-user.diff")"
echo "Installed for the user alone after $((SECONDS - started)) s"

user_uninstaller=${user_quiet%\" /S}
user_uninstaller=${user_uninstaller#\"}
timeout 60 wine "$user_uninstaller" /S || fail "the user's uninstaller ended with status $?"
wait_until "[ ! -e \"\$USER_INSTDIR\" ]" 60 || fail "$WIN_USER_INSTDIR is still there: $(cd "$USER_INSTDIR" && find . | head)"
wait_for_wine 60
# Left out as well: the user's programs folder itself, Windows' own (FOLDERID_UserProgramFiles),
# which a fresh prefix lacks until a setup for one user makes it, and which stays empty.
drive_listing | grep -vE '^[df] users/[^/]+/Temp/~nsu[0-9A-Za-z]*\.tmp(/Un[_A-Za-z]*\.exe)?$' |
    grep -vxE 'd users/[^/]+/AppData/Local/Programs' >"$E2E_TMP/drive-after-user"
diff "$E2E_TMP/drive-before" "$E2E_TMP/drive-after-user" >"$E2E_TMP/drive-user.diff" ||
    fail "drive C: differs after the user's uninstall:
$(cat "$E2E_TMP/drive-user.diff")"
[ -z "$(find "$(dirname "$USER_INSTDIR")" -mindepth 1 2>/dev/null)" ] || fail "the user's programs folder is not empty"
for hive in HKLM HKCU; do
    registry "$hive\\Software" | diff "$E2E_TMP/${hive,,}-before" - >"$E2E_TMP/${hive,,}-user.diff" ||
        fail "$hive\\Software differs after the user's uninstall:
$(head -n 40 "$E2E_TMP/${hive,,}-user.diff")"
done
echo "PASS ($((SECONDS - started)) s)"
