"""Checks the running Lecternlamp's main window controls, read through the accessibility bus,
against the proportional re-layout rule worked out here from the layout's design places.

Usage: wm_layout.py OUTER0 OUTER1 ... [--only big]
  OUTER0 is the window's outer size (client and frame, e.g. 904x534) when it showed at its design
  size, each further OUTER the outer size after one resize, in order. Every control's place and
  size is scaled by the ratio of the outer sizes at each step, rounded to the nearest whole pixel
  with halves to the even one; plain push buttons keep their size. "--only big" checks only the
  lamp centres and the four big buttons' places, each to within a pixel. Prints each control that is not where the rule puts it
  and exits 1 if any is not.
"""
import sys

import pyatspi

from a11y import nodes, program

BORDER = 2  # the client area's inset in the window

# name, accessible role, accessible name, parent, design place (x, y, w, h), how it is compared:
#   "rect" all four, "plain" a push button that keeps its size, "indicator" a check box or radio
#   button whose extents are its indicator and caption (the left edge and the vertical centre),
#   "fills" the clock filling its panel, "hidden" not shown.
DESIGN = [
    ("Panel1", "frame", "", None, (0, 0, 697, 313), "rect"),
    ("Shape1", "filler", "Green lamp", "Panel1", (0, 48, 241, 217), "rect"),
    ("Shape2", "filler", "Yellow lamp", "Panel1", (228, 48, 241, 217), "rect"),
    ("Shape3", "filler", "Red lamp", "Panel1", (456, 48, 241, 217), "rect"),
    ("Panel2", "frame", "", None, (0, 320, 697, 177), "rect"),
    ("Label1", "label", "00 : 00", "Panel2", (1, 1, 695, 175), "fills"),
    ("ProgressBar1", "progress bar", "", "Panel2", (1, 152, 696, 26), "hidden"),
    ("Panel3", "frame", "", None, (713, 0, 176, 377), "rect"),
    ("Label2", "label", "Speeches", "Panel3", (24, 8, 62, 16), "rect"),
    ("ColorButton", "push button", "c", "Panel3", (128, 8, 19, 17), "plain"),
    ("Button1", "push button", "?", "Panel3", (152, 8, 19, 17), "plain"),
    ("button1520", "radio button", "15 - 20 minutes", "Panel3", (32, 32, 113, 17), "indicator"),
    ("button1215", "radio button", "12 - 15 minutes", "Panel3", (32, 48, 113, 17), "indicator"),
    ("button1012", "radio button", "10 - 12 minutes", "Panel3", (32, 64, 113, 17), "indicator"),
    ("button0810", "radio button", "08 - 10 minutes", "Panel3", (32, 80, 113, 17), "indicator"),
    ("button0608", "radio button", "06 - 08 minutes", "Panel3", (32, 96, 113, 17), "indicator"),
    ("button0507", "radio button", "05 - 07 minutes", "Panel3", (32, 112, 113, 17), "indicator"),
    ("button0406", "radio button", "04 - 06 minutes", "Panel3", (32, 128, 113, 17), "indicator"),
    ("Label3", "label", "Evaluation", "Panel3", (24, 150, 67, 16), "rect"),
    ("button0203", "radio button", "02 - 03 minutes", "Panel3", (32, 171, 113, 17), "indicator"),
    ("Label4", "label", "Table Topics", "Panel3", (24, 194, 81, 16), "rect"),
    ("button0102", "radio button", "01 - 02 minutes", "Panel3", (32, 216, 113, 17), "indicator"),
    ("Label5", "label", "Manual", "Panel3", (24, 240, 47, 16), "rect"),
    ("Label6", "label", "Min", "Panel3", (56, 256, 16, 13), "rect"),
    ("Label7", "label", "Max", "Panel3", (104, 256, 20, 13), "rect"),
    ("manSpinEditmin", "spin button", "Min", "Panel3", (56, 272, 41, 21), "rect"),
    ("manSpinEditmax", "spin button", "Max", "Panel3", (104, 272, 41, 21), "rect"),
    ("buttonman", "radio button", "Manual", "Panel3", (32, 273, 17, 17), "indicator"),
    ("Shape4", "filler", "Rule", "Panel3", (8, 304, 153, 1), "rect"),
    ("PlaySounds", "check box", "Play Sounds", "Panel3", (8, 313, 73, 25), "indicator"),
    ("Label8", "label", "PMA", "Panel3", (96, 317, 21, 13), "rect"),
    ("PostSpinEdit", "spin button", "PMA", "Panel3", (120, 316, 41, 21), "rect"),
    ("Button2", "push button", "T-Report", "Panel3", (96, 344, 65, 25), "plain"),
    ("Recordtimes", "check box", "Record Times", "Panel3", (8, 346, 89, 17), "indicator"),
    ("StartB", "push button", "Start", None, (713, 385, 80, 49), "rect"),
    ("StopB", "push button", "Stop", None, (714, 448, 80, 49), "rect"),
    ("CDown", "push button", "CntDown", None, (809, 385, 80, 49), "rect"),
    ("BitBtn1", "push button", "Podiumcrafts International", None, (809, 448, 80, 49), "rect"),
]
BIG = {"Shape1", "Shape2", "Shape3", "StartB", "StopB", "CDown", "BitBtn1"}


def size(text):
    w, h = text.split("x")
    return int(w), int(h)


def expected_places(outers):
    """Each control's place in its parent after the resizes, by the rule."""
    places = {name: place for name, _, _, _, place, _ in DESIGN}
    kinds = {name: kind for name, _, _, _, _, kind in DESIGN}
    for (w0, h0), (w1, h1) in zip(outers, outers[1:]):
        wr, hr = w1 / w0, h1 / h0
        for name, (x, y, w, h) in places.items():
            # Python's round() takes an exact half to the even neighbour.
            if kinds[name] != "plain":
                w, h = round(w * wr), round(h * hr)
            places[name] = (round(x * wr), round(y * hr), w, h)
    # The clock fills its panel inside the panel's one-pixel bevel.
    _, _, pw, ph = places["Panel2"]
    places["Label1"] = (1, 1, pw - 2, ph - 2)
    return places


def on_screen(places, origin):
    """Places relative to the client area's top-left corner."""
    parents = {name: parent for name, _, _, parent, _, _ in DESIGN}
    result = {}
    for name, (x, y, w, h) in places.items():
        ox, oy = BORDER, BORDER
        if parents[name]:
            px, py, _, _ = places[parents[name]]
            ox, oy = ox + px, oy + py
        result[name] = (origin[0] + ox + x, origin[1] + oy + y, w, h)
    return result


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def read_controls():
    """The main window's client origin and each control's extents, by the control's name."""
    app = program()
    window = next(n for n in app if n is not None and n.name == "Lecternlamp")
    client = extents(window)
    found = {}
    panels = [name for name, role, _, _, _, _ in DESIGN if role == "frame"]
    by_role_and_name = {(role, label): name for name, role, label, _, _, _ in DESIGN if role != "frame"}
    for node in nodes(window):
        role, label = node.getRoleName(), node.name
        if role == "frame" and panels:
            found[panels.pop(0)] = extents(node)
        elif (role, label) in by_role_and_name:
            found.setdefault(by_role_and_name[(role, label)], extents(node))
    return client, found


def main():
    args = sys.argv[1:]
    only_big = "--only" in args
    outers = [size(a) for a in args if "x" in a]
    client, found = read_controls()
    want = on_screen(expected_places(outers), client)
    kinds = {name: kind for name, _, _, _, _, kind in DESIGN}
    wrong = []
    for name, _, _, _, _, kind in DESIGN:
        if kind == "hidden" or (only_big and name not in BIG):
            continue
        got = found.get(name)
        x, y, w, h = want[name]
        if got is None:
            wrong.append("%s: not found" % name)
            continue
        if only_big:
            # A window manager may maximise in two steps (openbox: the height, then the width),
            # each rounded of its own: the lamps' centres and the buttons' corners within a pixel.
            if name.startswith("Shape"):
                ok = abs((2 * got[0] + got[2]) - (2 * x + w)) <= 2 and abs((2 * got[1] + got[3]) - (2 * y + h)) <= 2
            else:
                ok = all(abs(a - b) <= 1 for a, b in zip(got, (x, y, w, h)))
        elif kind == "indicator":
            # The indicator sits at the control's left and is centred on its height.
            ok = got[0] == x and abs((2 * got[1] + got[3]) - (2 * y + h)) <= 2
        else:
            ok = got == (x, y, w, h)
        if not ok:
            wrong.append("%s at %d,%d %dx%d, expected %d,%d %dx%d" %
                         ((name,) + tuple(v - o for v, o in zip(got[:2], client[:2])) + got[2:] +
                          tuple(v - o for v, o in zip((x, y), client[:2])) + (w, h)))
    print("checked %d controls" % sum(1 for n in found if kinds[n] != "hidden" and (not only_big or n in BIG)))
    for line in wrong:
        print(line)
    sys.exit(1 if wrong else 0)


main()
