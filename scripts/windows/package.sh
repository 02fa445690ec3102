#!/usr/bin/env bash
# Packages the Windows program: stages build-windows/stage/Lecternlamp/ with the program, its
# lectern page's plugin, the DLLs and Qt plugins they need, Qt's translations of its dialogs and the
# licences, then makes the setup
# program (NSIS, packaging/windows/lecternlamp.nsi) and a portable zip of the same folder, both in
# build-windows/. Prints the setup's and the zip's paths last, one a line.
#
# The setup's name, publisher, copyright years, home page and the program's running mark are
# cmake/product.cmake's, its version the top CMakeLists.txt's project().
#
#   LECTERNLAMP_WINDOWS_EXE  a lecternlamp.exe built already, in the folder of the windows preset's
#                            build (its icon is taken from there); otherwise scripts/windows/build.sh
#                            builds Qt if needed and the program, and names the exe
#   LECTERNLAMP_SIGN_PKCS12  a code-signing certificate with its key (PKCS#12, .pfx/.p12): the
#                            program (lecternlamp.exe, plugins/lectern.dll), the uninstaller and the
#                            setup are signed with it (Authenticode, SHA-256, scripts/windows/sign.sh);
#                            unsigned without it
#   LECTERNLAMP_SIGN_PASSWORD_FILE  the file holding that certificate's password (first line)
#   LECTERNLAMP_SIGN_TIMESTAMP_URL  a time-stamp server (RFC 3161) for the signatures. A release
#                            needs one: an untimed signature is void once the certificate expires.
#                            Checks sign without, having no network
#   LECTERNLAMP_SETUP_ALSO_AS_VERSION  a second setup of the same files claiming that version
#                            (Lecternlamp-<it>-setup.exe), for the setup check's over-a-newer-version
#                            case, compressed quickly; printed after the zip
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

MINGW=x86_64-w64-mingw32
OUT="$ROOT/build-windows"
STAGE_ROOT="$OUT/stage"
STAGE="$STAGE_ROOT/Lecternlamp"
APP_ID=org.example.lecternlamp
# Qt's translations of its own dialogs: Debian's, of the same Qt version as the Windows build.
QT_TRANSLATIONS=/usr/share/qt6/translations
QT_PREFIX=$(windows_qt_prefix)
LIBS_PREFIX=$(windows_libs_prefix)

started=$SECONDS
step() { printf '[%4d s] %s\n' $((SECONDS - started)) "$*" >&2; }

# The program's version, as the top CMakeLists.txt's project() gives it.
program_version() {
    sed -n 's/^project(Lecternlamp VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}

# Prints makensis's -D options of cmake/product.cmake's LECTERNLAMP_ values, as CMake itself reads
# them: PRODUCT_NAME, PUBLISHER, COPYRIGHT_YEARS, HOMEPAGE, RUNNING_MUTEX, one a line, each with
# NSIS's "$" and '"' escaped.
product_defines() {
    local script="$STAGE_ROOT/product-values.cmake" values="$STAGE_ROOT/product-values" name value
    cat >"$script" <<'CMAKE'
include("${ROOT}/cmake/product.cmake")
file(WRITE "${OUT}" "")
foreach(name PRODUCT_NAME PUBLISHER COPYRIGHT_YEARS HOMEPAGE RUNNING_MUTEX)
  file(APPEND "${OUT}" "${name}=${LECTERNLAMP_${name}}\n")
endforeach()
CMAKE
    cmake -DROOT="$ROOT" -DOUT="$values" -P "$script" || die "cmake could not read cmake/product.cmake"
    while IFS='=' read -r name value; do
        [ -n "$value" ] || die "cmake/product.cmake sets no LECTERNLAMP_$name"
        value=${value//\$/\$\$}
        value=${value//\"/\$\\\"}
        echo "-D$name=$value"
    done <"$values"
}

# Whether the packaging signs: a certificate is given, with its password.
signing() { [ -n "${LECTERNLAMP_SIGN_PKCS12:-}" ]; }

# Signs file $1 in place (scripts/windows/sign.sh), described by the product's name and home page.
sign() { bash "$ROOT/scripts/windows/sign.sh" "$1" "$PRODUCT_NAME" "$PRODUCT_HOMEPAGE"; }

# Makes setup $2 of version $1 from the staged files, signed when signing; with $3 "quick",
# compressed quickly (zlib, which /FINAL keeps over the script's own choice), for checks.
make_setup() {
    local signer=() compressor=()
    ! signing || signer=(-DSIGN_SCRIPT="$ROOT/scripts/windows/sign.sh")
    [ "${3:-}" != quick ] || compressor=(-X"SetCompressor /FINAL zlib")
    rm -f "$2"
    makensis -V2 -NOCD -INPUTCHARSET UTF8 "${compressor[@]}" "${product[@]}" "${signer[@]}" -DVERSION="$1" \
        -DFILES="$STAGE_ROOT/files.nsh" -DICON="$icon" -DSIZE_KB="$size_kb" -DOUTFILE="$2" \
        "$ROOT/packaging/windows/lecternlamp.nsi" >"$STAGE_ROOT/makensis.log" 2>&1 ||
        { cat "$STAGE_ROOT/makensis.log" >&2; die "makensis failed"; }
    ! signing || sign "$2"
}

# The path of the Windows program: LECTERNLAMP_WINDOWS_EXE, or what scripts/windows/build.sh
# builds (it prints the exe's path last).
program_exe() {
    local exe
    if [ -n "${LECTERNLAMP_WINDOWS_EXE:-}" ]; then
        exe=$LECTERNLAMP_WINDOWS_EXE
    else
        [ -f "$ROOT/scripts/windows/build.sh" ] ||
            die "no scripts/windows/build.sh to build the program with; set LECTERNLAMP_WINDOWS_EXE to a built lecternlamp.exe"
        exe=$(bash "$ROOT/scripts/windows/build.sh" | tail -n1)
    fi
    [ -f "$exe" ] || die "the program '$exe' does not exist"
    realpath "$exe"
}

# The folders a DLL the program needs is taken from, first match first: Qt's, the lectern page's
# libraries' (libqrencode), then MinGW's runtime (libstdc++, libgcc, winpthread).
dll_folders() {
    echo "$QT_PREFIX/bin"
    echo "$LIBS_PREFIX/bin"
    echo "/usr/lib/gcc/$MINGW/12-posix"
    echo "/usr/$MINGW/lib"
}

# The DLLs PE file $1 imports, one a line, as its import tables name them.
imported_dlls() {
    "$MINGW-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# Whether DLL $1 is Windows' own: an API set, or one MinGW-w64 has an import library for
# (kernel32, user32, winspool.drv...). Those are never carried along.
is_windows_dll() {
    local base=${1,,}
    base=${base%.*}
    [[ $base == api-ms-win-* || $base == ext-ms-* ]] || [ -f "/usr/$MINGW/lib/lib$base.a" ]
}

# The path of DLL $1 in the first of dll_folders that has it (Windows matches names in any case);
# nothing when none has.
find_dll() {
    local folder found
    while IFS= read -r folder; do
        [ -d "$folder" ] || continue
        found=$(find "$folder" -maxdepth 1 -type f -iname "$1" -print -quit)
        if [ -n "$found" ]; then
            echo "$found"
            return
        fi
    done < <(dll_folders)
}

# The plugins Qt module $1 (a DLL's name) loads at run time, as globs under Qt's plugins folder.
# Nothing imports them, so reading imports cannot find them. The program draws its pictures
# itself and reads only PNG (built into Qt Gui): no image format plugins. The lectern page speaks
# plain HTTP: none of Qt Network's TLS plugins.
plugins_of() {
    case ${1,,} in
    qt6gui.dll) echo platforms/qwindows.dll ;;
    qt6widgets.dll) echo 'styles/*.dll' ;;
    esac
}

# Stages program $1 into STAGE with its lectern page's plugin (plugins/lectern.dll beside it, where
# the program looks for it) and every DLL they need, followed through the DLLs' own imports, and
# the plugins of the Qt modules among them, with theirs. The DLLs go beside the program, where
# Windows looks for those of a plugin too. Fails naming each DLL that is found nowhere and what
# needs it.
stage_program() {
    local -A seen=()
    local queue=("$STAGE/lecternlamp.exe" "$STAGE/plugins/lectern.dll") missing=() file dll path glob plugin qt_plugins
    qt_plugins="$QT_PREFIX/plugins"
    cp "$1" "$STAGE/lecternlamp.exe"
    [ -f "$(dirname "$1")/plugins/lectern.dll" ] ||
        die "no plugins/lectern.dll beside $1: the Windows build makes the lectern page's plugin there"
    mkdir -p "$STAGE/plugins"
    cp "$(dirname "$1")/plugins/lectern.dll" "$STAGE/plugins/"
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while IFS= read -r dll; do
            [ -z "${seen[${dll,,}]:-}" ] || continue
            seen[${dll,,}]=1
            path=$(find_dll "$dll")
            if [ -n "$path" ]; then
                cp "$path" "$STAGE/"
                queue+=("$STAGE/$(basename "$path")")
                for glob in $(plugins_of "$dll"); do
                    mkdir -p "$STAGE/$(dirname "$glob")"
                    for plugin in "$qt_plugins"/$glob; do
                        [ -f "$plugin" ] || die "Qt's $dll needs its plugin $glob, and $qt_plugins has none"
                        cp "$plugin" "$STAGE/$(dirname "$glob")/"
                        queue+=("$STAGE/$(dirname "$glob")/$(basename "$plugin")")
                    done
                done
            elif ! is_windows_dll "$dll"; then
                missing+=("$dll (needed by ${file#"$STAGE"/})")
            fi
        done < <(imported_dlls "$file")
    done
    [ ${#missing[@]} -eq 0 ] || die "DLLs found in none of $(dll_folders | paste -sd' '):
$(printf '  %s\n' "${missing[@]}")
Are the Windows Qt and libraries built (bash scripts/windows/build-qt.sh, build-libs.sh)?"
}

# Stages Qt's translations of its dialogs for each language the program is translated into, in the
# translations/ folder that Qt looks in beside a deployed program (no qt.conf needed).
stage_qt_translations() {
    local ts language
    mkdir -p "$STAGE/translations"
    for ts in "$ROOT"/translations/lecternlamp_*.ts; do
        language=$(basename "$ts" .ts)
        language=${language#lecternlamp_}
        [ "$language" != en ] || continue
        if [ -f "$QT_TRANSLATIONS/qtbase_$language.qm" ]; then
            cp "$QT_TRANSLATIONS/qtbase_$language.qm" "$STAGE/translations/"
        else
            step "Qt has no translation of its dialogs into $language: they stay in English"
        fi
    done
}

# Writes the text of stdin to file $1 with CR LF line ends: Notepad before Windows 10 shows a text
# file's lines only so.
write_windows_text() { sed 's/$/\r/' >"$1"; }

# Stages the notices of what the setup carries besides the program: for each library, the licences
# and authors as Debian's copyright file of the package it comes from gives them, or for those
# cross-built from Debian's sources (build-libs.sh) as their source package gives them
# (licenses/), and THIRD-PARTY.txt, which says which file is whose, under which licence, and where
# its sources are.
stage_notices() {
    local package file what version name folder
    mkdir -p "$STAGE/licenses"
    {
        echo "Lecternlamp is free software under the GNU General Public License version 3 (LICENSE.txt)."
        echo "Beside it, this folder holds libraries of other free software, unchanged, built by Debian 12"
        echo "or from Debian 12's sources. Each is listed with the Debian source package its sources are"
        echo "in (https://sources.debian.org/) and the file in licenses\\ that gives its authors and"
        echo "licences in full."
        while IFS='|' read -r package file what; do
            [ -f "/usr/share/doc/$package/copyright" ] ||
                die "no /usr/share/doc/$package/copyright: is $package installed?"
            write_windows_text "$STAGE/licenses/$file" <"/usr/share/doc/$package/copyright"
            version=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$package")
            echo
            echo "- $what."
            echo "  Sources: Debian's $version. Licences: licenses\\$file."
        done <<'PARTS'
libqt6core6|Qt.txt|Qt 6.4.2 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6PrintSupport.dll, Qt6Network.dll, platforms\qwindows.dll, styles\qwindowsvistastyle.dll), with the code it carries of zlib, libpng, libjpeg, PCRE2, HarfBuzz, FreeType and double-conversion; Qt is under the GNU Lesser General Public License version 3 (licenses\LGPL-3.txt), and may be replaced by another build of the same Qt version. It was built with the options in scripts/windows/common.sh of Lecternlamp's sources
qt6-translations-l10n|Qt-translations.txt|Qt's translations of its own dialogs (translations\qtbase_*.qm)
gcc-mingw-w64-x86-64-posix-runtime|GCC-runtime.txt|The GCC runtime (libgcc_s_seh-1.dll, libstdc++-6.dll), under the GNU General Public License version 3 with the GCC Runtime Library Exception
mingw-w64-x86-64-dev|MinGW-w64.txt|MinGW-w64's threads library (libwinpthread-1.dll)
PARTS
        while IFS='|' read -r name file what; do
            folder="$LIBS_PREFIX/share/licenses/$name"
            [ -f "$folder/copyright" ] && [ -f "$folder/source" ] ||
                die "no licence of $name in $folder: is it built (bash scripts/windows/build-libs.sh)?"
            write_windows_text "$STAGE/licenses/$file" <"$folder/copyright"
            echo
            echo "- $what."
            echo "  Sources: Debian's $(cat "$folder/source"). Licences: licenses\\$file."
        done <<'LIBRARIES'
civetweb|civetweb.txt|civetweb 1.15, the lectern page's web server, compiled into plugins\lectern.dll; under the MIT licence, with code under the zlib licence and code in the public domain. It was built with the options in scripts/windows/common.sh of Lecternlamp's sources, its build files changed in one line to link Windows' sockets library (scripts/windows/build-libs.sh)
qrencode|libqrencode.txt|libqrencode 4.1.1 (libqrencode.dll), which draws the lectern page's QR codes; under the GNU Lesser General Public License version 2.1, and may be replaced by another build of the same version
LIBRARIES
    } | write_windows_text "$STAGE/THIRD-PARTY.txt"
    write_windows_text "$STAGE/licenses/LGPL-3.txt" </usr/share/common-licenses/LGPL-3
}

# The program's icon (.ico), as the Windows build made it for the program's resources beside the
# exe (data/org.example.lecternlamp.ico): the setup, its uninstaller and the program show one icon.
program_icon() {
    local icon
    icon="$(dirname "$1")/data/$APP_ID.ico"
    [ -f "$icon" ] || die "no $icon: the Windows build makes it beside the program"
    echo "$icon"
}

# Writes NSIS include $1 with the macros InstallFiles and UninstallFiles: the staged files one by
# one, so that the uninstaller removes exactly what the setup put there and nothing else.
write_file_list() {
    local dir file rel
    {
        echo '; Made by scripts/windows/package.sh: the files of the staged program.'
        echo '!macro InstallFiles'
        while IFS= read -r dir; do
            rel=${dir#"$STAGE"}
            echo "  SetOutPath \"\$INSTDIR${rel//\//\\}\""
            find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r file; do
                echo "  File \"$file\""
            done
        done < <(find "$STAGE" -type d | sort)
        echo "  SetOutPath \"\$INSTDIR\""
        echo '!macroend'
        echo '!macro UninstallFiles'
        find "$STAGE" -type f | sort | while IFS= read -r file; do
            rel=${file#"$STAGE"/}
            echo "  Delete \"\$INSTDIR\\${rel//\//\\}\""
        done
        # The subfolders, deepest first; the install folder itself goes after the uninstaller.
        find "$STAGE" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
            rel=${dir#"$STAGE"/}
            echo "  RMDir \"\$INSTDIR\\${rel//\//\\}\""
        done
        echo '!macroend'
    } >"$1"
}

install_packages windows
version=$(program_version)
[ -n "$version" ] || die "no version in CMakeLists.txt's project()"
if signing; then
    [ -f "$LECTERNLAMP_SIGN_PKCS12" ] || die "no certificate $LECTERNLAMP_SIGN_PKCS12 (LECTERNLAMP_SIGN_PKCS12)"
    [ -f "${LECTERNLAMP_SIGN_PASSWORD_FILE:-}" ] ||
        die "no password file '${LECTERNLAMP_SIGN_PASSWORD_FILE:-}' for the certificate (LECTERNLAMP_SIGN_PASSWORD_FILE)"
fi
exe=$(program_exe)
step "Packaging Lecternlamp $version for Windows from $exe"
packaging_started=$SECONDS

rm -rf "$STAGE_ROOT"
mkdir -p "$STAGE"
mapfile -t product < <(product_defines)
PRODUCT_NAME=$(sed -n 's/^PRODUCT_NAME=//p' "$STAGE_ROOT/product-values")
PRODUCT_HOMEPAGE=$(sed -n 's/^HOMEPAGE=//p' "$STAGE_ROOT/product-values")
stage_program "$exe"
stage_qt_translations
write_windows_text "$STAGE/LICENSE.txt" <"$ROOT/LICENSE"
stage_notices
find "$STAGE" -type f \( -name '*.exe' -o -name '*.dll' \) -exec "$MINGW-strip" --strip-unneeded {} +
# The program's own files are signed; the libraries of others stay as their builds made them.
if signing; then
    sign "$STAGE/lecternlamp.exe"
    sign "$STAGE/plugins/lectern.dll"
    step "Signed the program with $(basename "$LECTERNLAMP_SIGN_PKCS12")${LECTERNLAMP_SIGN_TIMESTAMP_URL:+, time-stamped}"
fi
step "Staged $(find "$STAGE" -type f | wc -l) files, $(du -sh "$STAGE" | cut -f1): ${STAGE#"$ROOT"/}"

icon=$(program_icon "$exe")
write_file_list "$STAGE_ROOT/files.nsh"
size_kb=$(find "$STAGE" -type f -printf '%s\n' | awk '{ n += $1 } END { print int(n / 1024) + 1 }')

setup="$OUT/Lecternlamp-$version-setup.exe"
zip="$OUT/Lecternlamp-$version-windows-x64.zip"
rm -f "$zip"
make_setup "$version" "$setup"
(cd "$STAGE_ROOT" && zip -q -r -9 -X "$zip" Lecternlamp)
step "Setup $(du -h "$setup" | cut -f1)$(signing && echo ', signed'), zip $(du -h "$zip" | cut -f1), packaged in $((SECONDS - packaging_started)) s"
also=""
if [ -n "${LECTERNLAMP_SETUP_ALSO_AS_VERSION:-}" ]; then
    also="$OUT/Lecternlamp-$LECTERNLAMP_SETUP_ALSO_AS_VERSION-setup.exe"
    make_setup "$LECTERNLAMP_SETUP_ALSO_AS_VERSION" "$also" quick
    step "The same setup as version $LECTERNLAMP_SETUP_ALSO_AS_VERSION: ${also#"$ROOT"/}"
fi
echo "$setup"
echo "$zip"
[ -z "$also" ] || echo "$also"
