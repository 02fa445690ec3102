#!/usr/bin/env python3
"""Fails when a glossary term is translated two ways.

Usage: check-glossary.py [ROOT]   (ROOT: the source tree, by default this script's parent folder)

translations/glossary.tsv gives each term of the program its English words and each language's
(the first of a cell's forms, separated by " | ", is the term; the others are its inflections and
the short form a narrow caption takes). Every text whose English holds a term's English words
(at the start of a word, in any case) must hold one of that language's forms: each message of
translations/lecternlamp_<language>.ts, and each translated line of the menu entry
(data/lecternlamp.desktop.in) and of the AppStream data (data/lecternlamp.metainfo.xml.in)
beside its English line. French texts must also space their marks as French typography does.
Prints each text that lacks its term or its spaces, and exits 1 if any does.
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def plain(text):
    """The text as a reader reads it: no accelerator marks, ordinary spaces, one case."""
    text = re.sub(r"\(&\w\)", "", text or "").replace("&&", "\0").replace("&", "").replace("\0", "&")
    return re.sub(r"[\u00a0\u202f\s]+", " ", text).casefold()


def forms(cell):
    return [plain(form.strip()) for form in cell.split("|") if form.strip()]


def read_glossary(path):
    with open(path, encoding="utf-8", newline="") as file:
        rows = list(csv.DictReader(file, delimiter="\t"))
    terms = []
    for row in rows:
        english = [re.compile(r"(?<!\w)" + re.escape(f).replace(r"\ ", r"[\s-]?"), re.I)
                   for f in forms(row["en"])]
        terms.append((row["id"], english, {k: forms(v) for k, v in row.items()
                                           if k not in ("id", "en", "note") and v}))
    languages = [k for k in rows[0] if k not in ("id", "en", "note")] if rows else []
    return terms, languages


def catalogue_pairs(path):
    """(where, English, translation) of every finished message of a translation file."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            texts = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for text in texts:
                yield name, message.findtext("source"), text or ""


def desktop_pairs(path, language):
    entries = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            key, _, value = line.rstrip("\n").partition("=")
            entries[key] = value
    for key in ("GenericName", "Comment", "Keywords"):
        if key in entries:
            yield os.path.basename(path) + " " + key, entries[key], entries.get("%s[%s]" % (key, language), "")


def metainfo_pairs(path, language):
    """The AppStream data's texts: each translated element after its English one, and the
    keywords as one list."""
    code = language.replace("_", "-")
    root = ET.parse(path).getroot()
    for parent in root.iter():
        english = None
        for element in parent:
            if element.tag == "keyword":
                continue
            if XML_LANG not in element.attrib:
                english = element
            elif english is not None and element.attrib[XML_LANG] == code and element.tag == english.tag:
                yield (os.path.basename(path) + " <%s>" % element.tag, "".join(english.itertext()),
                       "".join(element.itertext()))
    keywords = list(root.iter("keyword"))
    yield (os.path.basename(path) + " <keywords>",
           ";".join(k.text for k in keywords if XML_LANG not in k.attrib),
           ";".join(k.text for k in keywords if k.attrib.get(XML_LANG) == code))


# French sets a narrow no-break space before ; ! ? and a no-break space before : and inside « »:
# an ordinary space there lets a line break leave the mark alone at the start of the next line.
FRENCH_SPACES = [(re.compile(r"[ \u00a0][;!?]"), "a narrow no-break space (U+202F) before ; ! ?"),
                 (re.compile(r"[ \u202f]:"), "a no-break space (U+00A0) before :"),
                 (re.compile(r"«[ \u202f]|[ \u202f]»"), "no-break spaces (U+00A0) inside « »")]


def french_spacing(texts):
    for where, _, translated in texts:
        for pattern, wanted in FRENCH_SPACES:
            if pattern.search(translated):
                yield "fr: %s: wants %s: %s" % (where, wanted, translated.replace("\n", " "))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    terms, languages = read_glossary(os.path.join(root, "translations", "glossary.tsv"))
    faults = []
    for language in languages:
        texts = list(catalogue_pairs(os.path.join(root, "translations", "lecternlamp_%s.ts" % language)))
        texts += desktop_pairs(os.path.join(root, "data", "lecternlamp.desktop.in"), language)
        texts += metainfo_pairs(os.path.join(root, "data", "lecternlamp.metainfo.xml.in"), language)
        for where, english, translated in texts:
            english = english or ""
            # A name (an id of "name-…") is checked as a term, then left out of the English: the
            # words inside it ("Speakers") are the name's, not the glossary's.
            names = [f for term, english_forms, _ in terms if term.startswith("name-") for f in english_forms]
            for term, english_forms, translations in terms:
                wanted = translations.get(language)
                looked_in = english
                if not term.startswith("name-"):
                    for name in names:
                        looked_in = name.sub(" ", looked_in)
                if not wanted or not any(f.search(looked_in) for f in english_forms):
                    continue
                if not any(form in plain(translated) for form in wanted):
                    faults.append("%s: %s: \"%s\" lacks %s's \"%s\": %s" % (
                        language, where, english.replace("\n", " ")[:70], term, wanted[0],
                        translated.replace("\n", " ")))
        if language == "fr":
            faults.extend(french_spacing(texts))
    for fault in faults:
        print(fault)
    if faults:
        print("%d text(s) above translate a glossary term otherwise than translations/glossary.tsv gives it, "
              "or space French otherwise than French typography does" % len(faults))
        return 1
    print("Every glossary term (%d) translated as the glossary gives it in %s." % (len(terms), " ".join(languages)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
