#!/usr/bin/env bash
# Fails on any difference between the tracked C++ files and the root .clang-format, naming each
# place; clang-format-14 -i on a file mends it.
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
