#!/usr/bin/env bash
# The Windows program's checks, on this machine under Wine: builds Qt for Windows and the lectern
# page's libraries where their caches lack them, the program and its tests (build.sh); runs the
# unit and window tests under Wine; drives the program under Wine with the Linux checks' X, sound
# and print servers (tests/windows/e2e_under_wine.sh), and its lectern page with Chromium on Linux
# as the phone (tests/windows/e2e_lectern_under_wine.sh); makes the setup program and the zip
# (package.sh) and installs, starts and uninstalls the setup program in a fresh Wine prefix
# (tests/windows/installer_check.sh).
# Usage: scripts/windows/test.sh [ctest arguments]
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages build session tests windows
bash scripts/windows/build.sh >/dev/null
LECTERNLAMP_WINDOWS_QT=$(windows_qt_prefix)
LECTERNLAMP_WINDOWS_LIBS=$(windows_libs_prefix)
export LECTERNLAMP_WINDOWS_QT LECTERNLAMP_WINDOWS_LIBS
echo "The unit and window tests under Wine ..."
ctest --test-dir "$(preset_dir windows)" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
echo "The program under Wine ..."
bash tests/windows/e2e_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
bash tests/windows/e2e_folders_and_dpi_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
echo "The lectern page under Wine ..."
bash tests/windows/e2e_lectern_under_wine.sh "$(preset_dir windows)/lecternlamp.exe"
echo "The setup program ..."
# Signed with a throwaway self-signed code-signing certificate, to show that signing works and what
# it signs verifies; a release signs with its own (scripts/windows/package.sh). A second setup of
# the same files claims a newer version, for the older setup to refuse to replace.
signing=$(mktemp -d /tmp/lecternlamp-signing.XXXXXX)
trap 'rm -rf "$signing"' EXIT
openssl rand -hex 16 >"$signing/password"
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=Lecternlamp test signing" \
    -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning \
    -keyout "$signing/key.pem" -out "$signing/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/certificate.pem" \
    -passout "file:$signing/password" -out "$signing/certificate.p12"
mapfile -t setups < <(LECTERNLAMP_SIGN_PKCS12="$signing/certificate.p12" \
    LECTERNLAMP_SIGN_PASSWORD_FILE="$signing/password" LECTERNLAMP_SETUP_ALSO_AS_VERSION=99.0 \
    bash scripts/windows/package.sh | grep -- '-setup\.exe$')
[ ${#setups[@]} = 2 ] || die "package.sh made ${#setups[@]} setups, not the setup and the newer one"
LECTERNLAMP_SIGNED_BY="$signing/certificate.pem" bash tests/windows/installer_check.sh "${setups[@]}"
