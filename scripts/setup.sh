#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds into build/. Quiet and quick when everything is already there.
# Usage: scripts/setup.sh [--tests]   (--tests adds what the end-to-end checks need)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev qt6-qpa-plugins libgl-dev
          fonts-wine fonts-croscore fonts-liberation2 fonts-comic-neue fonts-inter fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils sox
               cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils dbus procps
               dbus-x11 at-spi2-core python3-pyatspi python3
               clang-14 libclang-rt-14-dev llvm-14 util-linux)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_type="${LECTERNLAMP_BUILD_TYPE:-RelWithDebInfo}"
build_dir="${LECTERNLAMP_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${LECTERNLAMP_CMAKE_ARGS:-} >/dev/null
fi
log="$build_dir/build.log"
if ! cmake --build "$build_dir" -- -j"$(nproc)" >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
# Warnings are errors of craft: show any the build printed.
grep -E 'warning:' "$log" || true
