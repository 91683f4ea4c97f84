#!/usr/bin/python3
"""Pastes into every text field of the real program on an X server where
nothing has been copied: Ctrl+V, Shift+Insert, a middle click and Edit > Paste
(the menu opened by a click and with Alt+E) must leave the program running
and the text as it was. Then a real copy must arrive by each of these ways.

Keys and clicks go through XTEST; the texts are read through the
accessibility bus, as a screen reader reads them."""
import os
import sys
import time

import pyatspi
from Xlib import X, display
from Xlib.ext import xtest

import e2e_program
from a11y import application, descendant, showing
from e2e_program import Program

CELLS = ("Disorder present, test positive", "Disorder present, test negative", "Disorder absent, test positive",
         "Disorder absent, test negative")
PERCENTAGES = ("Percent prevalence in population", "If person has disorder, percent with positive test",
               "If person does not have disorder, percent with positive test")
DESCRIPTION = "Description text"
# Qt takes two clicks at one place within this time for a double click, which
# selects a word (and so owns the primary selection).
DOUBLE_CLICK_SECONDS = 0.5

server = display.Display()
program = Program([sys.argv[1]], dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
fail = program.fail
wait_for = program.wait_for


def selection_owners():
    return {name: server.get_selection_owner(server.intern_atom(name)) for name in ("CLIPBOARD", "PRIMARY")}


def require_no_selection_owner():
    owned = {name: owner for name, owner in selection_owners().items() if owner != X.NONE}
    if owned:
        fail(f"before {program.doing}, something owns the selections {owned}: the paste would bring data")


def keys(*names):
    e2e_program.keys(server, *names)


def click(point, button=1):
    xtest.fake_input(server, X.MotionNotify, x=point[0], y=point[1])
    xtest.fake_input(server, X.ButtonPress, button)
    xtest.fake_input(server, X.ButtonRelease, button)
    server.sync()
    time.sleep(DOUBLE_CLICK_SECONDS)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def window(title):
    return wait_for(f"the window '{title}'", lambda: descendant(
        app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == title and showing(n)))


class Field:
    def __init__(self, frame, name):
        self.frame = frame
        self.name = name
        self.node = wait_for(f"the field '{name}'", lambda: descendant(frame, lambda n: n.name == name))

    def text(self):
        return self.node.queryText().getText(0, -1)

    def point(self):
        """Inside the field, right of a short text: a click there puts the
        cursor at the end. The description's text is long: there it is a
        point inside the text."""
        x, y, width, height = extents(self.node)
        if self.name == DESCRIPTION:
            return x + width // 2, y + 60
        return x + width - 4, y + height // 2

    def focus(self):
        click(self.point())
        wait_for(f"the focus in '{self.name}'", lambda: self.node.getState().contains(pyatspi.STATE_FOCUSED), 5)

    def wait_for_text(self, text, when):
        wait_for(f"the text '{text}' in '{self.name}' {when}", lambda: self.text() == text, 5, self.text)


def type_text(text):
    for character in text:
        keys("period" if character == "." else character)


def one_inserted(before, after, character):
    """Whether after is before with one character inserted somewhere."""
    if len(after) != len(before) + 1:
        return False
    at = next((i for i in range(len(before)) if before[i] != after[i]), len(before))
    return after[at] == character and after[:at] + after[at + 1:] == before


def unchanged_after(field, paste):
    """Pastes with nothing to paste, then types a 7 and removes it: once the
    7 shows, the paste has been handled, and the 7 must be the only change."""
    program.doing = f"{paste.__doc__} in '{field.name}'"
    before = field.text()
    require_no_selection_owner()
    paste(field)
    keys("7")
    wait_for(f"the 7 typed after {program.doing}", lambda: len(field.text()) != len(before))
    after = field.text()
    if not one_inserted(before, after, "7"):
        fail(f"{program.doing} with nothing copied changed '{before}' to '{after.replace('7', '', 1)}'")
    keys("BackSpace")
    field.wait_for_text(before, f"after {program.doing}")


def ctrl_v(field):
    """Ctrl+V"""
    keys("Control_L", "v")


def shift_insert(field):
    """Shift+Insert"""
    keys("Shift_L", "Insert")


def middle_click(field):
    """a middle click"""
    click(field.point(), 2)


def edit_paste(field, open_menu):
    bar = descendant(field.frame, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    edit = descendant(bar, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Edit")
    open_menu(edit)
    item = wait_for("the Edit menu", lambda: descendant(
        edit, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Paste" and showing(n)), 5)
    if not item.getState().contains(pyatspi.STATE_ENABLED):
        fail(f"Edit > Paste is disabled with the focus in '{field.name}'")
    click(centre(item))
    wait_for("the Edit menu to close", lambda: not showing(item), 5)


def edit_paste_clicked(field):
    """Edit > Paste, the menu opened by a click"""
    edit_paste(field, lambda edit: click(centre(edit)))


def edit_paste_alt_e(field):
    """Edit > Paste, the menu opened with Alt+E"""
    edit_paste(field, lambda edit: keys("Alt_L", "e"))


PASTES = (ctrl_v, shift_insert, middle_click, edit_paste_clicked, edit_paste_alt_e)

require_no_selection_owner()
app = wait_for("the application", application)
splash = wait_for("the splash", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and showing(n)))
keys("Escape")
calculator = window("Plimmery")

# Each field holds a text, so that a paste that changed it would show.
fields = [Field(calculator, name) for name in CELLS + PERCENTAGES]
for number, field in enumerate(fields, 1):
    field.focus()
    text = f"{number}{number}" if field.name in CELLS else f"{number}.5"
    type_text(text)
    field.wait_for_text(text, "typed")

for field in fields:
    field.focus()
    for paste in PASTES:
        unchanged_after(field, paste)
print(f"ok: {len(PASTES)} ways of pasting nothing into {len(fields)} calculator fields")

program.doing = "opening the description"
click(centre(wait_for("the information icon", lambda: descendant(
    calculator, lambda n: n.name == "Information: opens the description"))))
description = Field(window("Description"), DESCRIPTION)
wait_for("the description's text", description.text)
# A click leaves no selection: the typed 7 cannot replace one.
description.focus()
for paste in PASTES:
    unchanged_after(description, paste)
print(f"ok: {len(PASTES)} ways of pasting nothing into the description")

# A real copy: digits typed into a cell, all selected, Ctrl+C. Each way of
# pasting then brings them into another field.
program.doing = "going back to the calculator"
bar = descendant(description.frame, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
click(centre(descendant(bar, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Window")))
click(centre(wait_for("the Window menu", lambda: descendant(
    bar, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Control" and showing(n)), 5)))
wait_for("the calculator in front", lambda: calculator.getState().contains(pyatspi.STATE_ACTIVE))

program.doing = "copying"
source, *targets = (fields[0], fields[2], fields[3], fields[1], fields[4], fields[5])
source.focus()
keys("Control_L", "a")
type_text("4096")
source.wait_for_text("4096", "typed over the selection")
keys("Control_L", "a")
keys("Control_L", "c")
wait_for("the program owning the clipboard", lambda: selection_owners()["CLIPBOARD"] != X.NONE, 5)
for field, paste in zip(targets, PASTES):
    program.doing = f"{paste.__doc__} of the copied 4096 in '{field.name}'"
    before = field.text()
    field.focus()
    paste(field)
    field.wait_for_text(before + "4096", f"after {program.doing}")
print(f"ok: a copied text arrives by each of the {len(PASTES)} ways")

program.doing = "quitting"
program.process.terminate()
program.process.wait(10)
