#!/usr/bin/env bash
# Fails on any difference between the tracked C++ files and the root .clang-format, naming each
# place (clang-format-14 -i on a file mends it), and on any warning or error of shellcheck in the
# tracked shell scripts: every *.sh and each file that starts with a shell's #! line (.ci/run).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

install_packages format
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || die "needs a git checkout to know the tracked files"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || die "no C++ files tracked"
if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
    die "the files above differ from .clang-format: clang-format-14 -i <file> formats one"
fi
echo "Formatting matches .clang-format (${#files[@]} files)."

# The shell scripts: by name, and by their first line where they have no .sh.
shells=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh\b'; then
        shells+=("$file")
    fi
done < <(git ls-files -z)
[ ${#shells[@]} -gt 0 ] || die "no shell scripts tracked"
# Warnings and errors; shellcheck's notes and style hints are left to the author. Sourced files
# are checked on their own (each names its shell with a directive), not followed.
if ! shellcheck --severity=warning --format=gcc "${shells[@]}"; then
    die "shellcheck found the faults above (a deliberate construct takes '# shellcheck disable=SCxxxx # why')"
fi
echo "shellcheck finds no warnings in ${#shells[@]} shell scripts."
