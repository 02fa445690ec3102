# shellcheck shell=bash
# What the Windows scripts share: the Qt they cross-build (version, source packages, configure
# line), where its cache lives, and the MinGW tools. Source it from a script.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

QT_DEBIAN_VERSION=6.4.2
# qtbase alone: the lectern page's server speaks HTTP and WebSocket through civetweb
# (build-libs.sh), not Qt's HTTP server and WebSockets, whose sources this archive does not serve.
QT_SOURCE_PACKAGES=(qt6-base)
# Release only, the Windows platform plugin with Qt's bundled libraries; the host tools (moc, rcc,
# uic) are Debian's, found in its multiarch folder. Debian's source drops the
# Wintab headers, so no tablet events; no OpenGL, D-Bus, ICU, SQL or XML: the Windows program uses
# none. Qt Network is there for the lectern page's list of the machine's addresses
# (QNetworkInterface), without TLS: the page is plain HTTP on the local network, and nothing is
# taken from whatever OpenSSL the build machine happens to have.
QT_CONFIGURE_LINE=(-release -xplatform win32-g++
    -qt-host-path /usr -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-pkg-config
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-feature-tabletevent -no-feature-sql -no-feature-concurrent -no-feature-xml
    -no-openssl -- -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/windows-mingw-toolchain.cmake"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# The cache folder of this version and configure line; a changed line builds a new one.
windows_qt_prefix() {
    local key
    key=$( (printf '%s\n' "$QT_DEBIAN_VERSION" "${QT_SOURCE_PACKAGES[@]}" "${QT_CONFIGURE_LINE[@]}" |
        sed "s|$ROOT|.|"; cat "$ROOT/cmake/windows-mingw-toolchain.cmake") | sha256sum | cut -c1-12)
    echo "${LECTERNLAMP_WINDOWS_QT_CACHE:-$HOME/.cache/lecternlamp/windows-qt}/qt-$QT_DEBIAN_VERSION-$key"
}

# The libraries the lectern page's server links besides Qt, cross-built by build-libs.sh from
# Debian 12's source packages with their own CMake builds: civetweb (HTTP and WebSocket) linked
# statically, with WebSockets and without TLS, CGI, Lua, Duktape, its server program and its tests,
# IPv4 only as Debian builds it; libqrencode (QR codes) as a DLL beside the program, since it is
# under the LGPL 2.1, without its command-line tool.
CIVETWEB_VERSION=1.15
QRENCODE_VERSION=4.1.1
CIVETWEB_OPTIONS=(-DBUILD_SHARED_LIBS=OFF -DCIVETWEB_ENABLE_WEBSOCKETS=ON -DCIVETWEB_ENABLE_SSL=OFF
    -DCIVETWEB_DISABLE_CGI=ON -DCIVETWEB_ENABLE_LUA=OFF -DCIVETWEB_ENABLE_DUKTAPE=OFF
    -DCIVETWEB_ENABLE_SERVER_EXECUTABLE=OFF -DCIVETWEB_INSTALL_EXECUTABLE=OFF
    -DCIVETWEB_BUILD_TESTING=OFF -DCIVETWEB_ENABLE_CXX=OFF -DCIVETWEB_ENABLE_IPV6=OFF)
QRENCODE_OPTIONS=(-DBUILD_SHARED_LIBS=ON -DWITH_TOOLS=OFF -DWITH_TESTS=OFF)

# The cache folder of these versions and options; changed ones build a new one, and so does a
# changed build-libs.sh (it takes seconds).
windows_libs_prefix() {
    local key
    key=$( (printf '%s\n' "civetweb $CIVETWEB_VERSION" "${CIVETWEB_OPTIONS[@]}" \
        "qrencode $QRENCODE_VERSION" "${QRENCODE_OPTIONS[@]}"
        cat "$ROOT/cmake/windows-mingw-toolchain.cmake" "$ROOT/scripts/windows/build-libs.sh") |
        sha256sum | cut -c1-12)
    echo "${LECTERNLAMP_WINDOWS_LIBS_CACHE:-$HOME/.cache/lecternlamp/windows-libs}/libs-$key"
}

# apt-get source needs deb-src lines; they are added for the archives apt already uses.
ensure_source_lines() {
    local f=/etc/apt/sources.list.d/lecternlamp-sources.sources
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
        [ -f /etc/apt/sources.list.d/debian.sources ] ||
            die "no /etc/apt/sources.list.d/debian.sources to take the source archives from"
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$f"
        apt-get update -qq
    fi
}
