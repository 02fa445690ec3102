#!/usr/bin/env bash
# The install rules: `cmake --install` of the build puts the program, its lectern page's plugin, its
# menu entry, the icons, the AppStream data and the manual page in their standard places under the
# prefix, all named by the one id; the installed program shows its window under the class its menu
# entry names, and finds its plugin where it was installed.
source "$(dirname "$0")/../lib/e2e.sh" "$@"

id=org.example.lecternlamp
prefix="$E2E_TMP/usr"
cmake --install "$(dirname "$APP")" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 \
    || fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"

[ -x "$prefix/bin/lecternlamp" ] || fail "no bin/lecternlamp"
plugin=$(find "$prefix/lib" -path '*/lecternlamp/lectern.so')
[ -n "$plugin" ] || fail "no lib/…/lecternlamp/lectern.so"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
man_page="$prefix/share/man/man1/lecternlamp.1.gz"
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no AppStream data $metainfo"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# The entry starts the program by its name and shows the icon of the same id.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = lecternlamp ] || fail "the menu entry's Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "the menu entry's Icon is '$(entry Icon)'"
[ "$(entry Terminal)" = false ] || fail "the menu entry opens a terminal"
for tag in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<binary>lecternlamp</binary>" '<release version="2.3"'; do
    grep -qF "$tag" "$metainfo" || fail "the AppStream data lacks $tag"
done

# The manual page, compressed, with the keys and both web addresses.
manual="$(gzip -dc "$man_page")" || fail "the manual page is not a gzip file"
for text in '.TH LECTERNLAMP 1' '.B F1' '.B F2' '.B F3' '.B F4' \
    https://lecternlamp.example.org/ https://podiumcrafts.example.org/; do
    grep -qF -- "$text" <<<"$manual" || fail "the manual page lacks $text"
done

# Each icon is a square of its folder's size showing the watch: teal ground, cream dial.
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
    expect_pixel "$icon" 0 0 0,128,128 "ground of the ${size}x${size} icon"
    expect_pixel "$icon" $((size * 12 / 32)) $((size * 23 / 32)) 255,250,232 "dial of the ${size}x${size} icon"
done

# The installed program, started as the menu starts it, carries the class the entry names.
start_xvfb
export PATH="$prefix/bin:$PATH"
APP=lecternlamp
start_app
wm_class="$(entry StartupWMClass)"
[ -n "$wm_class" ] || fail "the menu entry names no StartupWMClass"
xdotool search --class "^$wm_class\$" | grep -qx "$APP_WID" \
    || fail "the window's class is not the menu entry's $wm_class"

# F6 loads the installed plugin: the program listens, and has the plugin mapped from the prefix.
[ -z "$(listening)" ] || fail "the program listens before the lectern page is opened"
xdotool windowfocus --sync "$APP_WID"
xdotool key F6
wait_until '[ -n "$(listening)" ]' 10 || fail "F6 did not start the lectern page's server"
grep -qF "$plugin" "/proc/$APP_PID/maps" || fail "the plugin in use is not the installed $plugin"
echo "PASS"
