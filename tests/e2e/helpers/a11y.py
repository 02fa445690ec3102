"""Reads the running Lecternlamp's controls through the accessibility bus (AT-SPI).

Usage: a11y.py clock         prints the clock text
       a11y.py lamps         prints the three lamps' looks, e.g. "armed armed armed"
       a11y.py name NAME     prints "present" if a control of that name is shown
       a11y.py size          prints the main window's size as the program knows it, e.g. "902x509"
       a11y.py press NAME    does the first action (Press, Toggle) of the shown, enabled control of
                             that name, as a click does; prints "pressed"
       a11y.py speaker       prints the speaker view's clock text and signal, e.g. "04 : 00 green"
       a11y.py message       prints the speaker view's message as a screen reader hears it, its name
                             and its description separated by a tab; "none" while none is shown
       a11y.py described WINDOW NAME  prints the description of the first shown control named
                             NAME in the shown top-level window titled WINDOW: what a label whose
                             name says what it is (the agenda's "Plan") reads
       a11y.py focused       prints the role and name of the control with the keyboard focus, e.g.
                             "push button Start"; "none" when no window of the program has it
       a11y.py place ROLE NAME  prints "X Y W H" on the screen of the first control of that role
                             and name, e.g. place "push button" T-Report
       a11y.py extents WINDOW NAME  prints "X Y W H" on the screen of the first control named NAME
                             (blanks at the ends left out) in the shown top-level window titled WINDOW
       a11y.py lectern [TITLE]  prints the addresses the lectern page window (titled TITLE, by
                             default the English title) shows, one a line, each after the page it
                             opens: "view URL", "control URL", "overlay URL"
       a11y.py texts         prints the text of each shown text box of the program (the report's
                             memo among them), one after the other, without the direction marks
                             that no screen reader speaks
       a11y.py drawn TEXT    prints the characters of TEXT where the first shown text box that holds
                             it draws them, in their order from the left by their extents, spaces
                             left out: "00:02" is a clock drawn as it reads
       a11y.py checked       prints, one a line, the name of each checked radio button and check box
                             shown in the main window
       a11y.py table WINDOW  prints the table of the shown top-level window titled WINDOW, a row a
                             line, the cells' texts separated by tabs
       a11y.py controls      prints, one a line, "ROLE<tab>NAME<tab>X Y W H" on the screen of each shown
                             control of the main window that a user works (buttons, check and radio
                             boxes, spin boxes)
       a11y.py window X Y W H  prints, one a line, "ROLE<tab>NAME<tab>X Y W H" of each shown, named
                             control and each shown scroll bar (nameless, which a window laid out
                             to fit has none of) of the shown top-level window at X Y, W x H on the
                             screen, its place relative to that window's top-left corner (the main
                             window and the report window have the same title: the place tells them
                             apart)
Imported, it gives the other readers of the bus the program (program()) and its tree (nodes()).
"""
import sys

import pyatspi

# Left-to-right mark and the direction isolates: they set which way a run reads, and are not heard.
DIRECTION_MARKS = dict.fromkeys([0x200E, 0x2066, 0x2067, 0x2068, 0x2069])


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
    app = program()
    what = sys.argv[1]
    if what == "clock":
        for node in nodes(app):
            if node.getRoleName() == "label" and node.parent.getRoleName() == "frame" and \
                    any(c.getRoleName() == "progress bar" for c in node.parent):
                print(node.name)
                return
    elif what == "lamps":
        looks = {n.name: n.description for n in nodes(app) if n.name.endswith(" lamp")}
        print(" ".join(looks.get(c + " lamp", "?") for c in ("Green", "Yellow", "Red")))
        return
    elif what == "size":
        # The first top-level window (a frame, or a filler without a window manager) is the main one.
        for node in app:
            if node is not None and node.name == "Lecternlamp":
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%dx%d" % (extents.width, extents.height))
                return
    elif what == "press":
        for node in nodes(app):
            state = node.getState()
            if node.name == sys.argv[2] and state.contains(pyatspi.STATE_SHOWING) and \
                    state.contains(pyatspi.STATE_ENABLED):
                action = node.queryAction()
                if action.nActions > 0:
                    action.doAction(0)
                    print("pressed")
                    return
    elif what == "speaker":
        for node in nodes(app):
            if node.name == "Speaker view":
                labels = [c.name for c in node if c is not None and c.getRoleName() == "label"]
                if labels:
                    print("%s %s" % (labels[0], node.description))
                    return
    elif what == "message":
        for node in nodes(app):
            if node.name == "Speaker view":
                labels = [c for c in node if c is not None and c.getRoleName() == "label" and
                          c.getState().contains(pyatspi.STATE_SHOWING)]
                # The first is the clock; a message is the one after it.
                print("%s\t%s" % (labels[1].name, labels[1].description) if len(labels) > 1 else "none")
                return
    elif what == "described":
        for top in app:
            if top is None or top.name != sys.argv[2] or \
                    not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for node in nodes(top):
                if node.name == sys.argv[3] and node.getState().contains(pyatspi.STATE_SHOWING):
                    print(node.description)
                    return
    elif what == "focused":
        for node in nodes(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.getRoleName(), node.name)
                return
        print("none")
        return
    elif what == "place":
        for node in nodes(app):
            if node.getRoleName() == sys.argv[2] and node.name == sys.argv[3]:
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(e.x, e.y, e.width, e.height)
                return
    elif what == "extents":
        window, name = sys.argv[2], sys.argv[3]
        for top in app:
            if top is None or top.name != window or \
                    not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for node in nodes(top):
                if node.name.strip() == name:
                    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print("%d %d %d %d" % (e.x, e.y, e.width, e.height))
                    return
        sys.exit("no control '%s' in a shown window '%s'" % (name, window))
    elif what == "controls":
        worked = {"push button", "check box", "radio button", "spin button"}
        for top in app:
            if top is None or top.name != "Lecternlamp":
                continue
            for node in nodes(top):
                if node.getRoleName() in worked and node.getState().contains(pyatspi.STATE_SHOWING):
                    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print("%s\t%s\t%d %d %d %d" % (node.getRoleName(), node.name, e.x, e.y, e.width, e.height))
            return
    elif what == "window":
        x, y, width, height = (int(a) for a in sys.argv[2:6])
        for top in app:
            if top is None or not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            e = top.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if (e.x, e.y, e.width, e.height) != (x, y, width, height):
                continue
            for node in nodes(top):
                if node is top or not (node.name or node.getRoleName() == "scroll bar") or \
                        not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                try:
                    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                except NotImplementedError:
                    continue  # a part of a control with no place of its own (a table's header text)
                print("%s\t%s\t%d %d %d %d" % (node.getRoleName(), node.name, e.x - x, e.y - y,
                                                e.width, e.height))
            return
    elif what == "checked":
        for top in app:
            if top is None or top.name != "Lecternlamp":
                continue
            for node in nodes(top):
                state = node.getState()
                if node.getRoleName() in ("radio button", "check box") and \
                        state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_CHECKED):
                    print(node.name)
            return
    elif what == "table":
        for top in app:
            if top is None or top.name != sys.argv[2] or \
                    not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for node in nodes(top):
                if node.getRoleName() == "table":
                    table = node.queryTable()
                    for row in range(table.nRows):
                        print("\t".join(table.getAccessibleAt(row, column).name
                                        for column in range(table.nColumns)))
                    return
    elif what == "lectern":
        pages = {}
        for top in app:
            title = sys.argv[2] if len(sys.argv) > 2 else "Lecternlamp lectern page"
            if top is None or top.name != title or \
                    not top.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for node in nodes(top):
                if node.getRoleName() == "label" and node.name.startswith("http://"):
                    pages.setdefault(node.name.rsplit("/", 1)[-1].split("?")[0], node.name)
        if pages:
            for page in ("view", "control", "overlay"):
                print(page, pages.get(page, "none"))
            return
    elif what == "texts":
        for node in nodes(app):
            if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_SHOWING):
                text = node.queryText()
                print(text.getText(0, text.characterCount).translate(DIRECTION_MARKS))
        return
    elif what == "drawn":
        for node in nodes(app):
            if node.getRoleName() != "text" or not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            text = node.queryText()
            at = text.getText(0, text.characterCount).find(sys.argv[2])
            if at < 0:
                continue
            drawn = []
            for i in range(at, at + len(sys.argv[2])):
                if not sys.argv[2][i - at].isspace():
                    x, _, width, _ = text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
                    drawn.append((x + width / 2, sys.argv[2][i - at]))
            print("".join(c for _, c in sorted(drawn)))
            return
    elif what == "name":
        if any(n.name == sys.argv[2] for n in nodes(app)):
            print("present")
        return
    sys.exit("nothing found")


if __name__ == "__main__":
    main()
