#!/usr/bin/env bash
# Signs Windows program file $1 (an exe or a DLL) in place with Authenticode, SHA-256, by the
# certificate and key of LECTERNLAMP_SIGN_PKCS12 (a PKCS#12 file) and the password in
# LECTERNLAMP_SIGN_PASSWORD_FILE; $2 and $3 are the description and the address Windows shows with
# the signature. With LECTERNLAMP_SIGN_TIMESTAMP_URL (a release's RFC 3161 time-stamp server) the
# signature is time-stamped, and stays valid after the certificate expires; without it, it is valid
# while the certificate is. package.sh calls it, makensis too for the uninstaller.
set -euo pipefail
file=${1:?usage: $0 file description address}
: "${LECTERNLAMP_SIGN_PKCS12:?no LECTERNLAMP_SIGN_PKCS12}" "${LECTERNLAMP_SIGN_PASSWORD_FILE:?no LECTERNLAMP_SIGN_PASSWORD_FILE}"
timestamp=()
[ -z "${LECTERNLAMP_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$LECTERNLAMP_SIGN_TIMESTAMP_URL")
osslsigncode sign -pkcs12 "$LECTERNLAMP_SIGN_PKCS12" -readpass "$LECTERNLAMP_SIGN_PASSWORD_FILE" \
    -h sha256 -n "${2:?no description}" -i "${3:?no address}" "${timestamp[@]}" \
    -in "$file" -out "$file.signed" >"$file.signing.log" 2>&1 ||
    { cat "$file.signing.log" >&2; rm -f "$file.signed" "$file.signing.log"; exit 1; }
rm -f "$file.signing.log"
mv -f "$file.signed" "$file"
