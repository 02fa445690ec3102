#!/usr/bin/env bash
# What the built Windows program carries for Windows to read, read back from the executable with
# icoutils' wrestool: one manifest (resource 1 of type 24) that asks for the user's own rights
# (asInvoker, no UI access), names Windows 10 and 11 as supported, declares per-monitor DPI
# awareness (PerMonitorV2, with per-monitor "true/pm" for systems older than Windows 10 1607) and
# long paths; and a version resource whose names, copyright and four-part version are those of
# cmake/product.cmake and the project's version, read here from those files themselves.
#   resources_check.sh path/to/lecternlamp.exe
set -euo pipefail
exe=${1:?usage: $0 path/to/lecternlamp.exe}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v wrestool >/dev/null || { echo "FAIL: wrestool (icoutils) is not installed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

wrestool -l "$exe" >"$tmp/list"
wrestool -x --raw -t 24 "$exe" >"$tmp/manifest.xml"
wrestool -x --raw -t 16 "$exe" >"$tmp/version.bin"
# The product's names, from the one file that holds them, and the version from project().
product() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$root/cmake/product.cmake"; }
version=$(sed -n 's/^project(Lecternlamp VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")

/usr/bin/python3 - "$tmp/list" "$tmp/manifest.xml" "$tmp/version.bin" "$version" \
    "$(product LECTERNLAMP_PRODUCT_NAME)" "$(product LECTERNLAMP_PRODUCT_DESCRIPTION)" \
    "$(product LECTERNLAMP_PUBLISHER)" "$(product LECTERNLAMP_COPYRIGHT_YEARS)" <<'PYTHON'
import re, struct, sys
import xml.etree.ElementTree as ET

listing, manifest_path, version_path, version, name, description, publisher, years = sys.argv[1:]
faults = []

manifests = [line for line in open(listing) if "--type=24 " in line]
if len(manifests) != 1 or "--name=1 " not in manifests[0]:
    faults.append("manifests in the executable: %r, expected resource 1 of type 24 alone" % manifests)

root = ET.parse(manifest_path).getroot()
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WS2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
levels = [e.attrib for e in root.iter(ASM3 + "requestedExecutionLevel")]
if levels != [{"level": "asInvoker", "uiAccess": "false"}]:
    faults.append("requestedExecutionLevel: %r" % levels)
oses = [e.get("Id") for e in root.iter(COMPAT + "supportedOS")]
if "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" not in oses:
    faults.append("no supportedOS of Windows 10 and 11: %r" % oses)
def setting(tag):
    return [(e.text or "").strip() for e in root.iter(tag)]
if setting(WS2016 + "dpiAwareness") != ["PerMonitorV2"]:
    faults.append("dpiAwareness: %r" % setting(WS2016 + "dpiAwareness"))
if setting(WS2005 + "dpiAware") != ["true/pm"]:
    faults.append("dpiAware: %r" % setting(WS2005 + "dpiAware"))
if setting(WS2016 + "longPathAware") != ["true"]:
    faults.append("longPathAware: %r" % setting(WS2016 + "longPathAware"))

# VS_VERSIONINFO: the fixed part's file version, then the strings as UTF-16 key, value pairs.
data = open(version_path, "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
parts = [int(p) for p in version.split(".")] + [0] * (4 - len(version.split(".")))
if at < 0:
    faults.append("no fixed file information in the version resource")
else:
    ms, ls = struct.unpack_from("<II", data, at + 8)
    got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
    if got != parts:
        faults.append("FILEVERSION %r, expected %r" % (got, parts))
text = data.decode("utf-16-le", errors="replace")
def value(key):
    m = re.search(re.escape(key) + "\0+([^\0]*)\0", text)
    return m.group(1) if m else None
expected = {
    "CompanyName": publisher,
    "ProductName": name,
    "FileDescription": description,
    "LegalCopyright": "Copyright \u00a9 %s %s" % (years, publisher),
    "FileVersion": ".".join(str(p) for p in parts),
}
for key, want in expected.items():
    if value(key) != want:
        faults.append("%s is %r, expected %r" % (key, value(key), want))

for fault in faults:
    print("FAIL:", fault)
if faults:
    sys.exit(1)
print("PASS: one manifest (asInvoker, Windows 10/11, PerMonitorV2 with true/pm, long paths); version %s; %s"
      % (expected["FileVersion"], expected["LegalCopyright"]))
PYTHON
