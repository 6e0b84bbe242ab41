#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, as a screen reader does, and checks it.

Every check is a function that takes the program's windows (a dict from title to the window's accessible object)
and yields one line per fault it finds. A new check is a new function added to CHECKS.
  accessibility.py            runs every check; exits 1 if any finds a fault
"""
import sys
import time

import pyatspi


def walk(node):
    """The node and everything under it."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def program_windows(titles, seconds=10):
    """The windows of the program named huebench, once every title is among them."""
    deadline = time.monotonic() + seconds
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "huebench":
                windows = {w.name: w for w in children(app) if w is not None}
                if all(t in windows for t in titles):
                    return windows
        if time.monotonic() > deadline:
            sys.exit("FAIL: the program's windows %s did not all appear on the accessibility bus" % titles)
        time.sleep(0.2)


# The role each window has for a screen reader: the editor and the help viewer are windows of their own (a frame,
# as AT-SPI names a top-level window), the others are the editor's dialogs.
WINDOW_ROLES = {
    "Huebench": "frame",
    "Huebench Help": "frame",
    "About": "dialog",
    "Web Page Preview HTML": "dialog",
    "Modify Color List": "dialog",
    "Color Picker": "dialog",
    "Page Preview": "dialog",
}


def window_roles(windows):
    for title, role in WINDOW_ROLES.items():
        if windows[title].getRoleName() != role:
            yield "%s is a %s, not a %s" % (title, windows[title].getRoleName(), role)


def no_access_marks(windows):
    for title, window in windows.items():
        for node in walk(window):
            if "&" in node.name:
                yield "%s: a %s is named %r" % (title, node.getRoleName(), node.name)


# The entries the menu bar's menus show, each named by its caption as the user reads it ("" for a separator); the
# Colors menu ends with the saved colours, its placeholder being hidden.
MENUS = {
    "File": ["Open Picture...", "", "Generate Preview...", "View HTML Code...", "", "Exit"],
    "Edit": ["Undo", "Redo", "", "Copy", "Copy As", "Paste", "Pick from Screen", "", "Import Colors...",
             "Export List...", "Import Page Theme...", "Export Page Theme...", "Recent Colors"],
    "View": ["Page Preview"],
    "Colors": ["Select Color...", "Add Current Color...", "Modify List...", "", "Sea green", "Teal"],
    "Help": ["Huebench Help...", "Using Help...", "", "About..."],
}


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_until(condition, seconds=3):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def menu_names(windows):
    """Opens each menu through its entry's action, as a screen reader does, and reads what it shows."""
    bars = [n for n in walk(windows["Huebench"]) if n.getRoleName() == "menu bar"]
    if len(bars) != 1:
        yield "the editor has %d menu bars" % len(bars)
        return
    menus = {item.name: item for item in children(bars[0])}
    if sorted(menus) != sorted(MENUS):
        yield "the menu bar holds %s" % sorted(menus)
        return
    for title, entries in MENUS.items():
        item = menus[title]
        popup = children(item)[0]
        action = item.queryAction()
        action.doAction(0)
        if not wait_until(lambda: showing(popup)):
            yield "the %s menu's %s action does not open it" % (title, action.getName(0))
            continue
        names = [entry.name for entry in children(popup) if showing(entry)]
        action.doAction(0)
        if not wait_until(lambda: not showing(popup)):
            yield "the %s menu's %s action does not close it again" % (title, action.getName(0))
        if names != entries:
            yield "the %s menu reads %s, not %s" % (title, names, entries)


def list_window_lists(windows):
    window = windows["Modify Color List"]
    lists = [n for n in walk(window) if n.getRoleName() == "list"]
    if len(lists) != 1 or lists[0].name != "Saved colors":
        yield "the list window shows the lists %s, not the one of saved colours" % [l.name for l in lists]
        return
    rows = [row.name for row in children(lists[0])]
    if rows != ["Sea green", "Teal"]:
        yield "the list of saved colours reads %s" % rows
    items = [n.name for n in walk(window) if n.getRoleName() == "list item"]
    if sorted(items) != ["Sea green", "Teal"]:
        yield "the list window holds the entries %s, each should be there once" % items


# The colour box and the five swatches: what each is, its caption as name, and its colour as #RRGGBB first in its
# description.
COLOR_CONTROLS = {
    "Current color": "color chooser",
    "Background color": "push button",
    "Text color": "push button",
    "Link color": "push button",
    "Visited link color": "push button",
    "Active link color": "push button",
}


def hex_of(node):
    """The #RRGGBB a colour control's description starts with, or None."""
    text = node.description[:7]
    return text if len(text) == 7 and text[0] == "#" and all(c in "0123456789ABCDEF" for c in text[1:]) else None


def color_controls(windows):
    nodes = {n.name: n for n in walk(windows["Huebench"]) if n.name in COLOR_CONTROLS}
    for name, role in COLOR_CONTROLS.items():
        if name not in nodes:
            yield "no control is named %r" % name
            return
        if nodes[name].getRoleName() != role:
            yield "%s is a %s, not a %s" % (name, nodes[name].getRoleName(), role)
        if hex_of(nodes[name]) is None:
            yield "%s is described as %r, without its colour first" % (name, nodes[name].description)
    # Pressing a swatch stores the current colour in it, as a left click does, and its description follows.
    swatch = nodes["Link color"]
    action = swatch.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        yield "Link color offers the actions %s, not Press" % names
        return
    current = hex_of(nodes["Current color"])
    if current == hex_of(swatch):
        yield "the link swatch already holds the current colour %s, so pressing it shows nothing" % current
        return
    action.doAction(names.index("Press"))
    if not wait_until(lambda: hex_of(swatch) == current):
        yield "after Press the link swatch reads %r, not the current colour %s" % (swatch.description, current)


# The page window in the default page colours: what it is seen as, the page, a row read for each foreground colour
# and a Suggest button beside the one row that fails.
PAGE_ROWS = {
    "Text: 11.5:1, passes AA, passes AAA \u00b7 APCA Lc 70": None,
    "Link: 5.1:1, passes AA, fails AAA \u00b7 APCA Lc 52": None,
    "Visited link: 6.0:1, passes AA, fails AAA \u00b7 APCA Lc 58": None,
    "Active link: 2.4:1, fails AA \u00b7 APCA Lc 32": "Suggest an active link color",
    "Link against text: 2.2:1, fails 3:1 (needed where links are told from text by color alone; the sample page "
    "underlines its links, which meets it)": "Fix All",
}


def page_preview(windows):
    window = windows["Page Preview"]
    nodes = list(walk(window))
    combos = {c.name: c for c in nodes if c.getRoleName() == "combo box"}
    # On Linux a combo box is named by its current item and read with the label it is labelled by.
    for current, label, count in [("Normal vision", "Seen as:", 9), ("50 %", "Severity:", 10), ("Light", "Scheme:", 2),
                                  ("AA, 4.5:1", "Target:", 5), ("The reader shown", "For:", 2)]:
        if current not in combos:
            yield "no combo box reads %s; they read %s" % (current, list(combos))
            continue
        labels = [r.getTarget(i).name for r in combos[current].getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
        if labels != [label]:
            yield "%s is labelled by %s" % (label, labels)
        items = [n.name for n in walk(combos[current]) if n.getRoleName() == "list item"]
        if len(items) != count or current not in items:
            yield "%s offers %s" % (label, items)
    if not any(n.name == "Sample page" for n in nodes):
        yield "no control is named Sample page"
    labels = [n.name for n in nodes if n.getRoleName() == "label"]
    buttons = [n.name for n in nodes if n.getRoleName() == "push button" and showing(n)]
    for row, button in PAGE_ROWS.items():
        if row not in labels:
            yield "no row reads %r; the labels read %s" % (row, labels)
        if button is not None and button not in buttons:
            yield "no button %r is shown; the buttons are %s" % (button, buttons)
    suggest = [b for b in buttons if b.startswith("Suggest")]
    if len(suggest) != 1:
        yield "the window shows the Suggest buttons %s, only the failing row should have one" % suggest
    # The swatches of the scheme shown are buttons named as the editor's are.
    for swatch in ["Background color", "Text color", "Link color", "Visited link color", "Active link color"]:
        if swatch not in buttons:
            yield "no swatch button %r; the buttons are %s" % (swatch, buttons)


CHECKS = [window_roles, no_access_marks, menu_names, list_window_lists, page_preview, color_controls]


def main():
    windows = program_windows(list(WINDOW_ROLES))
    faults = 0
    for check in CHECKS:
        for fault in check(windows):
            print("FAIL: %s: %s" % (check.__name__, fault))
            faults += 1
    if faults:
        sys.exit(1)
    print("PASS: %s" % ", ".join(check.__name__ for check in CHECKS))


if __name__ == "__main__":
    main()
