#!/usr/bin/env python3
"""Checks the project's Markdown documents: every relative link and picture names a file that
exists, every #anchor names a heading of its document, and the README gives its two commands.

Usage: scripts/check-doc-links.py [FILE.md ...]   (default: every tracked *.md file)
"""
import os
import pathlib
import re
import subprocess
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
LINK = re.compile(r'!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
HTML_TARGET = re.compile(r'<(?:img|a)\b[^>]*?\b(?:src|href)="([^"]+)"', re.IGNORECASE)
HEADING = re.compile(r'^(#{1,6})\s+(.*?)\s*#*\s*$')
HTML_ANCHOR = re.compile(r'<a\s+(?:name|id)="([^"]+)"', re.IGNORECASE)
# The README's two commands for a fresh Debian 12 machine, as its first code block of commands.
README_COMMANDS = [
    'bash scripts/run.sh     # installs what is missing, builds, and starts Lecternlamp',
    'bash scripts/test.sh    # the same set-up, then every test (unit, window and end-to-end)',
]


def slug(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, spaces to hyphens."""
    text = re.sub(r'!?\[([^\]]*)\]\([^)]*\)', r'\1', heading)  # a link's text stays
    text = re.sub(r'<[^>]+>', '', text).lower()
    kept = ''.join(c for c in text if c in ' -_' or unicodedata.category(c)[0] in 'LNM')
    return kept.replace(' ', '-')


def prose_lines(text):
    """The lines outside fenced code blocks, with inline code spans blanked, and their numbers."""
    fence = None
    for number, line in enumerate(text.split('\n'), 1):
        stripped = line.lstrip()
        if fence:
            if stripped.startswith(fence):
                fence = None
            continue
        if stripped.startswith('```') or stripped.startswith('~~~'):
            fence = stripped[:3]
            continue
        if line.startswith('    ') and not stripped.startswith(('-', '*', '|', '!', '<', '[')):
            continue  # an indented code block (or a list item's continuation, which holds no heading)
        yield number, re.sub(r'`+[^`]*`+', '``', line)


def anchors_of(path, cache={}):
    """The anchors of a document's headings (their inline code's letters kept, as GitHub keeps
    them; a repeated heading gets -1, -2, ...) and of its HTML anchors."""
    if path not in cache:
        found, seen, fence = set(), {}, None
        for line in path.read_text(encoding='utf-8').split('\n'):
            stripped = line.lstrip()
            if fence:
                fence = None if stripped.startswith(fence) else fence
                continue
            if stripped.startswith(('```', '~~~')):
                fence = stripped[:3]
                continue
            match = HEADING.match(line)
            if match:
                base = slug(match.group(2).replace('`', ''))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f'{base}-{count}')
            found.update(HTML_ANCHOR.findall(line))
        cache[path] = found
    return cache[path]


def check(path):
    problems = []
    text = path.read_text(encoding='utf-8')
    for number, line in prose_lines(text):
        for target in LINK.findall(line) + HTML_TARGET.findall(line):
            if re.match(r'^[a-z][a-z0-9+.-]*:', target, re.IGNORECASE):
                continue  # a web address or mailto:, not a file of the tree
            file_part, _, anchor = target.partition('#')
            linked = (path.parent / file_part).resolve() if file_part else path
            where = f'{os.path.relpath(path, ROOT)}:{number}'
            if not linked.exists():
                problems.append(f'{where}: {target}: no such file')
            elif anchor and linked.suffix == '.md' and anchor not in anchors_of(linked):
                problems.append(f'{where}: {target}: no heading with the anchor #{anchor}')
    if path == ROOT / 'README.md':
        for command in README_COMMANDS:
            if command not in text.split('\n'):
                problems.append(f'README.md: the command line "{command}" is missing')
    return problems


def main():
    if len(sys.argv) > 1:
        files = [pathlib.Path(name).resolve() for name in sys.argv[1:]]
    else:
        listed = subprocess.run(['git', 'ls-files', '*.md'], cwd=ROOT, check=True, capture_output=True,
                                text=True).stdout.split()
        files = [ROOT / name for name in listed]
    problems = [problem for path in files for problem in check(path)]
    for problem in problems:
        print(problem)
    print(f'{len(files)} documents checked, {len(problems)} broken links' if problems
          else f'{len(files)} documents checked: every link, picture and anchor resolves')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
