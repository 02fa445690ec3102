#!/usr/bin/env bash
# Builds Lecternlamp's Debian package out of a copy of the source tree, so that the working tree is
# left as it was; checks the package with lintian and its desktop files with their validators.
# The .deb and its build log are left in the output folder, a new temporary folder unless given;
# the path of the .deb is the last line printed.
# Usage: scripts/package.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree="$PWD"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The packaging tools, then the package's own Build-Depends as debian/control names them.
tools=(dpkg-dev debhelper lintian desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
    echo "Installing the packaging tools and what the build needs"
    $sudo apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends "$source_tree" >/dev/null
fi

out="${1:-$(mktemp -d /tmp/lecternlamp-package.XXXXXX)}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
version="$(dpkg-parsechangelog -S Version)"
work="$(mktemp -d /tmp/lecternlamp-build.XXXXXX)"
trap 'rm -rf "$work"' EXIT
copy="$work/lecternlamp-${version%-*}"
mkdir "$copy"

# The files git knows, committed or not, as they are now; without git, everything but build folders.
if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_tree" ls-files -z --cached --others --exclude-standard |
        (cd "$source_tree" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
        tar -C "$source_tree" --null -T - -cf - | tar -C "$copy" -xf -
else
    tar -C "$source_tree" --exclude='./build*' --exclude='./bench/out' -cf - . | tar -C "$copy" -xf -
fi

echo "Building the package (log: $out/build.log)"
if ! (cd "$copy" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log"
    echo "the package build failed; the whole log is $out/build.log" >&2
    exit 1
fi
# The package, its debug symbols' package and the record of the build.
deb="$out/$(cd "$work" && ls lecternlamp_"${version}"_*.deb)"
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/

# Errors fail the build; the warnings lintian still gives are shown.
echo "lintian:"
lintian --fail-on error "$deb" 2>&1 | { grep -v '^running with root privileges' || true; } | sed 's/^/  /'

# The menu entry and the AppStream data as they are installed.
unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "$deb"
