#!/usr/bin/env bash
# The Windows setup program, end to end under Wine: in a fresh Wine prefix of its own, "/S"
# installs silently into Program Files with a Start-menu shortcut for all users and an entry in
# Add/Remove Programs, and an inbound rule in Windows Firewall's registry for the lectern page's
# ports; the program starts from that shortcut, shows its window and serves its lectern page at F6;
# the uninstaller that entry names, run silently as administrators run it, leaves no file, folder,
# shortcut, firewall rule or registry key of the program behind.
# Usage: tests/windows/installer_check.sh path/to/Lecternlamp-<version>-setup.exe
set -euo pipefail

SETUP="$(realpath "${1:?usage: $0 path/to/Lecternlamp-<version>-setup.exe}")"
[ -f "$SETUP" ] || { echo "FAIL: no setup program $SETUP" >&2; exit 1; }
E2E_NAME=windows-installer
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"
started=$SECONDS

# The version the setup must register: the program's own, from the top CMakeLists.txt.
VERSION=$(sed -n 's/^project(Lecternlamp VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
[ -n "$VERSION" ] || fail "no version in CMakeLists.txt's project()"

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

# Ends the prefix's Wine processes (its own wineserver, no other prefix's), then the session's.
wine_cleanup() {
    wineserver -k 2>/dev/null || true
    e2e_cleanup
}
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

# Prints the data of value $1 of the program's uninstall key, as `reg query` shows it.
uninstall_value() {
    wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}

# Prints the data of the firewall rule value $1 (default the lectern page's), as `reg query` shows
# it; nothing when there is none.
firewall_rule() {
    wine reg query "$FIREWALL_RULES" /v "${1:-$FIREWALL_RULE_ID}" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *${1:-$FIREWALL_RULE_ID} \+REG_SZ \+//p"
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
[ -n "$(uninstall_value Publisher)" ] || fail "no Publisher"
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
echo "PASS ($((SECONDS - started)) s)"
