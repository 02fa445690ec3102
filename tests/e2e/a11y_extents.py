"""Prints where a control of the running Lecternlamp stands, as the accessibility bus (AT-SPI)
reads it: "X Y WIDTH HEIGHT" on the screen, of the first control named NAME (blanks at the ends
left out) in the shown top-level window titled WINDOW.

Usage: a11y_extents.py WINDOW NAME
"""
import sys

import pyatspi


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Lecternlamp":
            return app
    sys.exit("Lecternlamp is not on the accessibility bus")


def nodes(node, depth=0):
    yield node
    if depth < 12:
        for child in node:
            if child is not None:
                yield from nodes(child, depth + 1)


def main():
    window, name = sys.argv[1], sys.argv[2]
    for top in program():
        if top is None or top.name != window or \
                not top.getState().contains(pyatspi.STATE_SHOWING):
            continue
        for node in nodes(top):
            if node.name.strip() == name:
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%d %d %d %d" % (e.x, e.y, e.width, e.height))
                return
    sys.exit("no control '%s' in a shown window '%s'" % (name, window))


main()
