"""Drives the real lx through the desktop's accessibility bus alone, as a
screen reader or a GUI test tool does: reads the roles and names of both
windows and the links of the list's items, watches the colour field tell
its new name and take the focus under its name, and adds an entry.

Arguments: the program to start and its settings file. Runs on a session
bus of its own (dbus-run-session), which activates the accessibility bus.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, settings_file = sys.argv[1], sys.argv[2]


def fail(message):
    print("accessibility bus test: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    """What find returns once it returns something, within the seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    fail("no " + what)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


# Roles by the names of their constants ("push button" for ROLE_PUSH_BUTTON):
# the bus's own names differ between releases ("button" from at-spi2-core
# 2.56 on).
ROLE_NAMES = {getattr(pyatspi, constant): constant[5:].lower().replace("_", " ")
              for constant in dir(pyatspi)
              if constant.startswith("ROLE_") and constant != "ROLE_LAST_DEFINED"
              and isinstance(getattr(pyatspi, constant), type(pyatspi.ROLE_FRAME))}


def role(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName())


def find(node, role_name, name):
    for child in descendants(node):
        if role(child) == role_name and child.name == name:
            return child
    return None


def act(node, *wanted):
    """Does the first of the wanted actions that node offers."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for one in wanted:
        if one in names:
            action.doAction(names.index(one))
            return
    fail("%s offers none of %s, only %s" % (node.name, wanted, names))


def press(node):
    act(node, "press", "click")


def lanyx():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Lanyx":
            return app
    return None


def window(app, title):
    for child in children(app):
        if child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def settings():
    with open(settings_file, encoding="utf-8") as file:
        return file.read().replace("\r", "")


names_told = []
pyatspi.Registry.registerEventListener(
    lambda event: names_told.append(event.source.name),
    "object:property-change:accessible-name")
focused = []
pyatspi.Registry.registerEventListener(
    lambda event: event.detail1 and focused.append((event.source.getRoleName(), event.source.name)),
    "object:state-changed:focused")

lx = subprocess.Popen([program])
try:
    app = wait_for("Lanyx on the accessibility bus", lanyx)
    bar = wait_for("bar window", lambda: window(app, "Lanyx"))
    if role(bar) != "frame":
        fail("the bar is a %s, not a frame" % role(bar))
    press(wait_for("Optionen on the bar", lambda: find(bar, "push button", "Optionen")))
    options = wait_for("options window", lambda: window(app, "Optionen"))
    if role(options) != "frame":
        fail("the options window is a %s, not a frame" % role(options))

    expected = [
        ("list", "Buttons"),
        ("list item", "Rot"),
        ("list item", "Separator"),
        ("panel", "Buttoneigenschaften"),
        ("text", "Text:"),
        ("text", "Link:"),
        ("push button", "Dateiauswahl öffnen"),
        ("image", "Standardfarbe der Buttons"),
        ("push button", "Farbauswahl öffnen"),
        ("push button", "Separator hinzufügen"),
        ("push button", "Schließen"),
        ("spin button", "Spaltenbreite:"),
        ("check box", "Fensterposition merken"),
    ]
    shown = [(role(node), node.name) for node in descendants(options)]
    missing = [item for item in expected if item not in shown]
    if missing:
        fail("not on the bus: %s; the window shows %s" % (missing, shown))

    descriptions = {item.name: item.description
                    for item in descendants(find(options, "list", "Buttons"))}
    if descriptions != {"Rot": "rot", "Separator": "Separator"}:
        fail("the list's items are described as %s" % descriptions)

    # Choosing the red entry shows its colour in the colour field, which
    # tells its new name; the field takes the focus and is told by that
    # name; "&Reset" gives the face colour back.
    act(find(options, "list item", "Rot"), "toggle", "select")
    red = "Rot 255, Grün 0, Blau 0"
    wait_for("name change to " + red, lambda: red in names_told)
    swatch = find(options, "image", red)
    if swatch is None:
        fail("the colour field is not called " + red)
    if not swatch.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the colour field cannot take the focus")
    swatch.queryComponent().grabFocus()
    wait_for("focus on the colour field", lambda: ("image", red) in focused)
    press(find(options, "push button", "Reset"))
    wait_for("name change back to the face colour",
             lambda: names_told[-1:] == ["Standardfarbe der Buttons"])

    find(options, "text", "Text:").queryEditableText().setTextContents("Über den Bus")
    find(options, "text", "Link:").queryEditableText().setTextContents("/usr/bin/bus")
    press(find(options, "push button", "Hinzufügen"))
    wait_for("entry in the file",
             lambda: "Text=Über den Bus\nLink=/usr/bin/bus\n" in settings())
    wait_for("new button on the bar", lambda: find(bar, "push button", "Über den Bus"))
    wait_for("new entry in the list", lambda: find(options, "list item", "Über den Bus"))
finally:
    lx.terminate()
    lx.wait()
print("accessibility bus test passed")
