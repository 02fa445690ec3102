#!/usr/bin/env bash
# Fails when a translation file in translations/ is not what lupdate makes of the sources as they
# are now (a text was added, changed or removed without `cmake --build build --target
# update_translations`), naming each such file and showing the difference. lupdate writes into a
# temporary copy: the files in the tree are left as they are. Fails too when the menu entry or the
# AppStream data, as CMake configures them, lacks a language the program is translated into.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The value of CMake cache entry $1 in the build folder $2.
cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"
}

# Writes to $3 lupdate's project description (sources, include paths, translation files) of the
# program's library, from what CMake wrote into build folder $1 for it; $2 is Qt's LinguistTools
# folder, whose script turns that into the JSON lupdate reads.
write_project() {
    cmake -DIN_FILE="$1/.lupdate/lecternlamp_gui_project.cmake" -DOUT_FILE="$3" \
        -P "$2/GenerateLUpdateProject.cmake" >/dev/null
}

# The translation files the project names, one a line, from the JSON project file $1.
project_translations() {
    sed -n 's/^ *"translations": *\[\(.*\)\].*$/\1/p' "$1" | tr ',' '\n' | tr -d ' "'
}

# The languages the program is translated into, one a line, as the files in translations/ name them,
# less English, the sources' own.
translated_languages() {
    for file in translations/lecternlamp_*.ts; do
        language=${file#translations/lecternlamp_}
        language=${language%.ts}
        [ "$language" = en ] || echo "$language"
    done
}

# The id that names the menu entry and the AppStream data, as data/CMakeLists.txt sets it.
app_id() {
    sed -n 's/^set(LECTERNLAMP_APP_ID \([^)]*\))$/\1/p' data/CMakeLists.txt
}

# What menu entry $1 and AppStream data $2 lack of language $3 (a desktop entry's locale name such
# as pt_BR, which AppStream writes pt-BR), one text a line: the entry's Name, GenericName, Comment
# and Keywords, the data's summary.
missing_texts() {
    local key
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$3\]=." "$1" || echo "$(basename "$1"): ${key}[$3]"
    done
    grep -q "<summary xml:lang=\"${3//_/-}\">[^<]" "$2" ||
        echo "$(basename "$2"): <summary xml:lang=\"${3//_/-}\">"
}

install_packages build tests
build=$(preset_dir default)
# Configured anew, so that the sources lupdate reads include files added since the last build.
cmake --preset default >/dev/null
linguist_dir=$(cache_value Qt6LinguistTools_DIR "$build")
# lupdate's options, as CMakeLists.txt gives them to the update_translations target.
mapfile -t LUPDATE_OPTIONS < <(cache_value LECTERNLAMP_LUPDATE_OPTIONS "$build" | tr ';' '\n')
[ ${#LUPDATE_OPTIONS[@]} -gt 0 ] || die "CMakeLists.txt gives lupdate no options (LECTERNLAMP_LUPDATE_OPTIONS)"
[ -f "$linguist_dir/GenerateLUpdateProject.cmake" ] || die "Qt's LinguistTools are not where CMake found them"
lupdate="$(qtpaths6 -query QT_HOST_BINS)/lupdate"
[ -x "$lupdate" ] || die "no lupdate in Qt's tools: install qt6-l10n-tools"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
write_project "$build" "$linguist_dir" "$tmp/project.json"
mapfile -t wanted < <(project_translations "$tmp/project.json")
[ ${#wanted[@]} -gt 0 ] || die "the project names no translation files"

copies=() missing=()
for file in "${wanted[@]}"; do
    if [ -f "$file" ]; then
        cp "$file" "$tmp/"
        copies+=("$tmp/$(basename "$file")")
    else
        missing+=("${file#"$ROOT"/}")
    fi
done
[ ${#missing[@]} -eq 0 ] || die "missing, run the update_translations target: ${missing[*]}"

# The copies named on the command line take the place of the project's own files (lupdate says so).
if ! "$lupdate" -silent -project "$tmp/project.json" "${LUPDATE_OPTIONS[@]}" -ts "${copies[@]}" \
    >"$tmp/lupdate.log" 2>&1; then
    cat "$tmp/lupdate.log" >&2
    die "lupdate failed"
fi

stale=()
for file in "${wanted[@]}"; do
    if ! diff -u --label "${file#"$ROOT"/}" --label "as lupdate makes it" "$file" "$tmp/$(basename "$file")"; then
        stale+=("${file#"$ROOT"/}")
    fi
done
[ ${#stale[@]} -eq 0 ] || die "not in step with the sources: ${stale[*]}; cmake --build build --target update_translations brings them in step"
echo "Translations in step with the sources (${#wanted[@]} files)."

# Every text of the translation file $1 that has no finished translation, one "context: source" a
# line; of English's own file, only the counted texts (the rest are the sources' own words).
untranslated_texts() {
    python3 - "$1" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
counted_only = path.endswith("_en.ts")
for context in ET.parse(path).getroot().iter("context"):
    for message in context.iter("message"):
        numerus = message.get("numerus") == "yes"
        if counted_only and not numerus:
            continue
        translation = message.find("translation")
        forms = [f.text for f in translation.iter("numerusform")] if numerus else [translation.text]
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
            print(context.findtext("name") + ": " + message.findtext("source").replace("\n", " "))
PYTHON
}

untranslated=0
for file in "${wanted[@]}"; do
    mapfile -t texts < <(untranslated_texts "$file")
    if [ ${#texts[@]} -gt 0 ]; then
        echo "${file#"$ROOT"/} has ${#texts[@]} text(s) without a translation:" >&2
        printf '  %s\n' "${texts[@]}" >&2
        untranslated=$((untranslated + ${#texts[@]}))
    fi
done
[ "$untranslated" -eq 0 ] || die "$untranslated text(s) without a translation, listed above: translate them with Qt Linguist"
echo "Every text translated in every language."

id=$(app_id)
[ -n "$id" ] || die "data/CMakeLists.txt sets no LECTERNLAMP_APP_ID"
desktop="$build/data/$id.desktop" metainfo="$build/data/$id.metainfo.xml"
for file in "$desktop" "$metainfo"; do
    [ -f "$file" ] || die "CMake did not configure ${file#"$ROOT"/}"
done
mapfile -t languages < <(translated_languages)
[ ${#languages[@]} -gt 0 ] || die "translations/ holds no translated language"
mapfile -t lacking < <(for language in "${languages[@]}"; do missing_texts "$desktop" "$metainfo" "$language"; done)
if [ ${#lacking[@]} -gt 0 ]; then
    printf '  %s\n' "${lacking[@]}" >&2
    die "the menu entry and the AppStream data lack ${#lacking[@]} translated text(s), listed above"
fi
echo "Menu entry and AppStream data in every translated language (${languages[*]})."
