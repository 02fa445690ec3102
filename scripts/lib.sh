# shellcheck shell=bash
# What the project's scripts share: the Debian packages each purpose needs, a build from a CMake
# preset with its warnings shown, and the sanitizers' options. Source it from a script (it moves to
# the project's root and sets ROOT); the script sets its own shell options.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT" || exit 1

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# The Debian packages of purpose $1, the one list of what the scripts install.
packages_for() {
    case $1 in
    build) # the program and its tests, the fonts its window is laid out in (see the README) and
        # those that draw Chinese, Japanese and Arabic, Qt's Linguist tools for its translations
        # (CMake's LinguistTools, lupdate, lrelease), Qt's own translations of its dialogs, and Qt's
        # text-to-speech with its speech-dispatcher plugin for the spoken signal (Debian's
        # qt6-speech-dev names no qt6-declarative-dev, whose QmlIntegration its CMake files need)
        echo cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev qt6-qpa-plugins libgl-dev \
            fonts-wine fonts-croscore fonts-liberation2 fonts-comic-neue fonts-inter fonts-dejavu-core \
            libcivetweb-dev qt6-websockets-dev libqrencode-dev libfontconfig-dev qt6-tools-dev qt6-l10n-tools \
            qt6-translations-l10n fonts-noto-cjk fonts-noto-ui-core \
            qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin ;;
    session) # a private X server and sound server to drive the program in (tests/e2e/lib/session.sh)
        echo xvfb xauth xdotool pulseaudio pulseaudio-utils procps ;;
    tests) # what the end-to-end checks read back with (pictures, sound, print, accessibility, mounts,
        # and LibreOffice's Calc without its windows, for the agenda's export as a spreadsheet
        # imports it) and the real desktops they run under (window managers, monitors, Wayland
        # compositors: sway, GNOME's and KDE's, and their window managers on a real Xorg server),
        # and the three browser engines the lectern page is checked in (Chromium, Firefox ESR,
        # WebKitGTK), and the speech service with its voices that speaks the signals
        echo imagemagick sox cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils \
            dbus dbus-x11 at-spi2-core python3-pyatspi python3 util-linux \
            openbox xfwm4 wmctrl x11-utils x11-xserver-utils libx11-dev \
            sway grim wtype xwayland qt6-wayland \
            gnome-shell mutter kwin-wayland kwin-x11 breeze xserver-xorg-core xserver-xorg-video-dummy \
            chromium chromium-driver python3-selenium python3-dbus zbar-tools iproute2 curl \
            firefox-esr webkit2gtk-driver libreoffice-calc-nogui \
            speech-dispatcher speech-dispatcher-espeak-ng espeak-ng ;;
    fuzz) echo clang-14 libclang-rt-14-dev llvm-14 ;;
    windows) # the Windows build: MinGW-w64 and Debian's Qt sources cross-built with it, Wine to run
        # what is built, NSIS for the setup program, Qt's translations of its dialogs that it carries,
        # osslsigncode and openssl to sign the program and its setup
        echo g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev wine64 wine nsis icoutils zip unzip \
            qt6-translations-l10n osslsigncode openssl ;;
    format) echo clang-format-14 git shellcheck ;;
    bench) # the plot; the speaker view on a second monitor; the print dialog; a browser on the lectern
        # page; the speech service and its voices for the spoken signal
        echo gnuplot-nox x11-utils x11-xserver-utils cups cups-client printer-driver-cups-pdf \
            chromium chromium-driver python3-selenium zbar-tools imagemagick \
            speech-dispatcher speech-dispatcher-espeak-ng espeak-ng ;;
    *) die "no packages for '$1'" ;;
    esac
}

# Installs what is missing of the packages of the purposes named; quiet when nothing is.
install_packages() {
    local purpose p missing=() sudo=""
    for purpose in "$@"; do
        for p in $(packages_for "$purpose"); do
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The build folder of CMake preset $1, as CMakePresets.json places it.
preset_dir() {
    if [ "$1" = default ]; then echo "$ROOT/build"; else echo "$ROOT/build-$1"; fi
}

# The project's options and build type that folder $2 holds otherwise than preset $1 sets them,
# one "NAME is X, the preset sets Y" a line: a folder configured by hand must not pass for the
# preset's (an unsanitized build-asan/ for a sanitized one).
preset_differences() {
    local line name value cached
    while IFS= read -r line; do
        [[ $line =~ ^\ +([A-Z0-9_]+)(:[A-Z]+)?=\"(.*)\"$ ]] || continue
        name=${BASH_REMATCH[1]} value=${BASH_REMATCH[3]}
        [[ $name == LECTERNLAMP_* || $name == CMAKE_BUILD_TYPE ]] || continue
        cached=$(sed -n "s/^$name:[A-Z]*=//p" "$2/CMakeCache.txt")
        [ "$cached" = "$value" ] || echo "$name is ${cached:-not set}, the preset sets $value"
    done < <(cmake --preset "$1" -N)
}

# Builds preset $1 into its folder, configuring it first where it has no build yet; more arguments
# go to cmake --build (--target ...). The log stays in the folder and is shown whole on failure;
# warnings are errors of craft, so any the build printed is shown.
build_preset() {
    local preset=$1 dir differences
    shift
    dir=$(preset_dir "$preset")
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    differences=$(preset_differences "$preset" "$dir")
    [ -z "$differences" ] || die "${dir#"$ROOT"/}/ was configured otherwise than the $preset preset:
$differences
Remove ${dir#"$ROOT"/}/ (or run: cmake --preset $preset) and run this again."
    if ! cmake --build --preset "$preset" --parallel "$(nproc)" "$@" >"$dir/build.log" 2>&1; then
        cat "$dir/build.log"
        die "the build of the $preset preset failed"
    fi
    grep -E 'warning:' "$dir/build.log" || true
}

# The options of every sanitized program: the first finding ends it with its stack, abort() and
# qFatal are reported too, and leaks are checked where it ends normally. Leaks inside the system's
# libraries are suppressed by name (scripts/lsan-suppressions.txt); anything of ours is reported.
# With folder $1, each process writes what it finds into a file of its own there, not to stderr.
export_sanitizer_options() {
    local asan_log="" ubsan_log=""
    if [ -n "${1:-}" ]; then
        asan_log=":log_path=$1/asan"
        ubsan_log=":log_path=$1/ubsan"
    fi
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:handle_abort=1:detect_leaks=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1$asan_log"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1$ubsan_log"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
    local symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
    [ ! -x "$symbolizer" ] || export ASAN_SYMBOLIZER_PATH=$symbolizer
}
