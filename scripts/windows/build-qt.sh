#!/usr/bin/env bash
# Cross-builds the Qt the Windows program needs (qtbase: Widgets, PrintSupport, Test) from Debian's
# own source packages with MinGW-w64, release only, and installs it into a cache folder outside the
# tree, keyed by the version and the configure line: a second run returns at once. Prints the
# folder last. Takes about 40 minutes of wall time on 2 idle cores the first time.
#
#   LECTERNLAMP_WINDOWS_QT_CACHE  where the cache lives (default ~/.cache/lecternlamp/windows-qt)
#   LECTERNLAMP_BUILD_JOBS        parallel jobs (default: every core), for a machine others share
set -euo pipefail
source "$(dirname "$0")/common.sh"

qt_prefix=$(windows_qt_prefix)
if [ -f "$qt_prefix/.complete" ]; then
    echo "$qt_prefix"
    exit 0
fi
install_packages windows
ensure_source_lines

work=$(dirname "$qt_prefix")/work-$(basename "$qt_prefix")
rm -rf "$work" "$qt_prefix"
mkdir -p "$work"
cd "$work"
started=$SECONDS
step() { printf '[%4d s] %s\n' $((SECONDS - started)) "$*" >&2; }

step "Fetching Debian's sources of ${QT_SOURCE_PACKAGES[*]}"
# Only the upstream tarballs and Debian's patches; nothing of another program.
apt-get source -qq --only-source "${QT_SOURCE_PACKAGES[@]}" >/dev/null
find . -maxdepth 1 -type d -name "qt6-base-$QT_DEBIAN_VERSION*" | grep -q . ||
    die "the archive has no qt6-base $QT_DEBIAN_VERSION"

jobs=${LECTERNLAMP_BUILD_JOBS:-$(nproc)}
qtbase_src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
step "Configuring qtbase for Windows"
mkdir -p build-qtbase
(cd build-qtbase && "../$qtbase_src/configure" -prefix "$qt_prefix" "${QT_CONFIGURE_LINE[@]}" \
    >configure.log 2>&1) || { tail -40 build-qtbase/configure.log >&2; exit 1; }

build_module() {
    local name=$1 dir=$2
    step "Building $name ($jobs jobs)"
    # Progress is the build's own [done/total] count, a line every 100 steps.
    local line steps_done
    set +o pipefail
    cmake --build "$dir" --parallel "$jobs" 2>&1 | tee "$dir/build.log" | while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
        steps_done=${BASH_REMATCH[1]}
        if ((steps_done % 100 == 0 || steps_done == BASH_REMATCH[2])); then
            step "$name: $steps_done of ${BASH_REMATCH[2]} steps"
        fi
    done
    local status=${PIPESTATUS[0]}
    set -o pipefail
    [ "$status" -eq 0 ] || { grep -m5 -B2 -A10 'error' "$dir/build.log" >&2; exit 1; }
    step "Installing $name"
    cmake --install "$dir" >/dev/null
}
build_module qtbase build-qtbase
# Qt's translations of its own dialogs are data, the same for every system: Debian's of this version.
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$qt_prefix/translations/"

cd /
rm -rf "$work"
step "Done: $(du -sh "$qt_prefix" | cut -f1) in $qt_prefix"
touch "$qt_prefix/.complete"
echo "$qt_prefix"
