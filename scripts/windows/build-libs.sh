#!/usr/bin/env bash
# Cross-builds the libraries the lectern page's server links besides Qt, civetweb and libqrencode
# (versions and options in common.sh), from Debian 12's source packages with MinGW-w64 and their
# own CMake builds, and installs them into a cache folder outside the tree, keyed by the versions
# and options: a second run returns at once. The folder holds their headers, libraries and
# civetweb's CMake package (found through the toolchain file's LECTERNLAMP_WINDOWS_LIBS),
# libqrencode's DLL in bin/, and in share/licenses/ each one's licence as its source package gives
# it, with the Debian version it came from. Prints the folder last.
#
#   LECTERNLAMP_WINDOWS_LIBS_CACHE  where the cache lives (default ~/.cache/lecternlamp/windows-libs)
#   LECTERNLAMP_BUILD_JOBS          parallel jobs (default: every core)
set -euo pipefail
source "$(dirname "$0")/common.sh"

prefix=$(windows_libs_prefix)
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
install_packages windows
ensure_source_lines

work=$(dirname "$prefix")/work-$(basename "$prefix")
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"
started=$SECONDS
step() { printf '[%4d s] %s\n' $((SECONDS - started)) "$*" >&2; }
jobs=${LECTERNLAMP_BUILD_JOBS:-$(nproc)}
# The libraries are built against MinGW alone, whatever prefix the caller builds against.
unset LECTERNLAMP_WINDOWS_LIBS

# Builds and installs the CMake project in source folder $1 with options $2...
cmake_build() {
    local src=$1 name
    shift
    name=$(basename "$src")
    cmake -S "$src" -B "build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/windows-mingw-toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"build-$name.log" 2>&1 ||
        { tail -30 "build-$name.log" >&2; die "configuring $name failed"; }
    cmake --build "build-$name" --parallel "$jobs" >>"build-$name.log" 2>&1 ||
        { grep -m5 -B2 -A10 'error' "build-$name.log" >&2; die "building $name failed"; }
    cmake --install "build-$name" >>"build-$name.log" 2>&1 ||
        { tail -20 "build-$name.log" >&2; die "installing $name failed"; }
}

# The Debian version of source package $1 as its .dsc here gives it.
debian_version() { sed -n 's/^Version: //p' "$1"_*.dsc | head -n1; }

step "Fetching Debian's sources of civetweb"
# Only the upstream tarball and Debian's patches (which set the library's SOVERSION and let WebDAV
# uploads be switched off); nothing of another program.
apt-get source -qq --only-source civetweb >/dev/null
civetweb_src=$(find . -maxdepth 1 -type d -name "civetweb-$CIVETWEB_VERSION+*" -print -quit)
[ -n "$civetweb_src" ] || die "the archive has no civetweb $CIVETWEB_VERSION"

# civetweb links Windows' sockets library through its own FindWinSock, which looks for it in /lib
# and where a Windows host keeps it, never in a cross build's MinGW root: it is named here as MinGW
# links it, and so reaches whatever links civetweb through civetweb's CMake package.
winsock='  target_link_libraries(civetweb-c-library WINSOCK::WINSOCK)'
grep -qxF "$winsock" "$civetweb_src/src/CMakeLists.txt" || die "civetweb's build no longer links WINSOCK::WINSOCK"
sed -i "s/^if (WINSOCK_FOUND)\$/if (WIN32)/; s/^$winsock\$/  target_link_libraries(civetweb-c-library ws2_32)/" \
    "$civetweb_src/src/CMakeLists.txt"

step "Fetching Debian's sources of qrencode"
# The archive answers 404 for Debian's own tarball of qrencode (its packaging, nothing built),
# while it serves the .dsc and the upstream tarball: apt has checked the .dsc against the signed
# source index, and the tarball is checked here against the SHA-256 the .dsc gives it, then
# unpacked as it is.
apt-get source -qq --only-source --download-only qrencode >/dev/null 2>&1 || true
orig="qrencode_$QRENCODE_VERSION.orig.tar.bz2"
[ -f "$orig" ] && ls qrencode_*.dsc >/dev/null 2>&1 || die "the archive has no qrencode $QRENCODE_VERSION"
expected=$(awk -v f="$orig" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && $3 == f { print $1 }' qrencode_*.dsc)
[ -n "$expected" ] || die "qrencode's .dsc gives no SHA-256 of $orig"
echo "$expected  $orig" | sha256sum --quiet -c - || die "$orig is not the tarball qrencode's .dsc names"
tar -xjf "$orig"
qrencode_src="qrencode-$QRENCODE_VERSION"
[ -d "$qrencode_src" ] || die "$orig holds no $qrencode_src/"

step "Building civetweb $CIVETWEB_VERSION ($jobs jobs)"
cmake_build "$civetweb_src" "${CIVETWEB_OPTIONS[@]}"
step "Building libqrencode $QRENCODE_VERSION ($jobs jobs)"
cmake_build "$qrencode_src" "${QRENCODE_OPTIONS[@]}"
# Its build puts the DLL beside the import library; a program's DLLs are taken from bin/.
mkdir -p "$prefix/bin"
mv "$prefix"/lib/libqrencode*.dll "$prefix/bin/"

# The licences: civetweb's as Debian's copyright file gives it (MIT for the library, with the
# licences of the MD5 and SHA-1 code it compiles in); libqrencode's copyright notice from its
# header and the LGPL 2.1 it comes with (its Debian copyright file is in the tarball the archive
# does not serve). Each with the source package it was built from.
mkdir -p "$prefix/share/licenses/civetweb" "$prefix/share/licenses/qrencode"
cp "$civetweb_src/debian/copyright" "$prefix/share/licenses/civetweb/copyright"
echo "civetweb $(debian_version civetweb)" >"$prefix/share/licenses/civetweb/source"
{
    sed -n '1,/\*\//p' "$qrencode_src/qrencode.h"
    echo
    cat "$qrencode_src/COPYING"
} >"$prefix/share/licenses/qrencode/copyright"
grep -q 'Copyright (C) .* Kentaro Fukuchi' "$prefix/share/licenses/qrencode/copyright" ||
    die "no copyright notice in qrencode.h"
echo "qrencode $(debian_version qrencode)" >"$prefix/share/licenses/qrencode/source"

cd /
rm -rf "$work"
step "Done: $(du -sh "$prefix" | cut -f1) in $prefix"
touch "$prefix/.complete"
echo "$prefix"
