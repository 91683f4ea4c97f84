#!/usr/bin/python3
"""Results at several levels in the real program: Ctrl+L opens the window;
five levels typed cell by cell with Tab, a fifth row added from the keyboard;
a cut-off clicked and sent with Return fills the calculator's table and
calculates; the curve's area read as a screen reader reads it; the window
closed with Escape and opened again shows the same levels; saved through
the file dialog, then a count changed, Ctrl+Q asks and Discard (Alt+D)
ends the program with status 0; started again, the levels window shows the
levels as saved, not the discarded change.

Keys and clicks go through XTEST; the windows are read through the
accessibility bus."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from Xlib import X, display
from Xlib.ext import xtest

import a11y
import e2e_program
from a11y import descendant, showing

CALCULATOR = "Plimmery"
LEVELS = "Results at Several Levels"
EXAMPLE = [("a", "30", "2"), ("b", "20", "8"), ("c", "15", "20"), ("d", "10", "40"), ("e", "5", "130")]
SENT = {"Disorder present, test positive": "50", "Disorder absent, test positive": "10",
        "Disorder present, test negative": "30", "Disorder absent, test negative": "190"}
RESULT = "Percent with positive test who have the disorder"

server = display.Display()
home = tempfile.mkdtemp()
case = os.path.join(home, "levels.quorvane")
program = None


def wait_for(what, find, seconds=10, now=None):
    return program.wait_for(what, find, seconds, now)


def keys(*names):
    e2e_program.keys(server, *names)
    time.sleep(0.05)


def type_text(text):
    for character in text:
        keys(character)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xtest.fake_input(server, X.MotionNotify, x=box.x + box.width // 2, y=box.y + box.height // 2)
    xtest.fake_input(server, X.ButtonPress, 1)
    xtest.fake_input(server, X.ButtonRelease, 1)
    server.sync()
    time.sleep(0.1)


def text(node):
    return node.queryText().getText(0, -1)


def named(parent, name, role=None):
    return wait_for(f"'{name}'", lambda: descendant(
        parent, lambda n: n.name == name and (role is None or n.getRole() == role) and showing(n)))


def window(name):
    return wait_for(f"the window '{name}'", lambda: descendant(
        app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == name and showing(n)))


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def active_window():
    return a11y.active_window(app)


def start():
    """The program started afresh in the same home, the splash dismissed."""
    global program, app
    program, app = a11y.start_program([sys.argv[1]], home, lambda: keys("Escape"))
    found = window(CALCULATOR)
    wait_for("the calculator active", lambda: found.getState().contains(pyatspi.STATE_ACTIVE))
    return found


def ended(what):
    try:
        status = program.process.wait(10)
    except subprocess.TimeoutExpired:
        program.fail(f"the program still runs after {what}")
    if status != 0:
        program.fail(f"the program ended with status {status} after {what}")


calculator = start()

# Ctrl+L, then the levels typed: label, Tab, with, Tab, without, Tab.
keys("Control_L", "l")
levels = window(LEVELS)
table = named(levels, "Levels", pyatspi.ROLE_TABLE)
click(cell(table, 0, 0))
wait_for("the focus in the levels' table", lambda: focused(table) or descendant(table, focused), 5)
for row, (label, with_disorder, without_disorder) in enumerate(EXAMPLE):
    if row == 4:
        # Tab left the last cell for Add Level; Space adds a row after the last.
        add = named(levels, "Add Level", pyatspi.ROLE_PUSH_BUTTON)
        wait_for("the focus on Add Level after the last cell", lambda: focused(add), 5)
        keys("space")
        wait_for("a fifth row", lambda: table.queryTable().nRows == 5, 5)
    for value in (label, with_disorder, without_disorder):
        type_text(value)
        keys("Tab")
print("ok: five levels typed")

cut_offs = named(levels, "Each cut-off", pyatspi.ROLE_TABLE)
wait_for("four cut-offs", lambda: cut_offs.queryTable().nRows == 4, 5, lambda: cut_offs.queryTable().nRows)
curve = named(levels, "ROC curve", pyatspi.ROLE_IMAGE)
area = "Area under the curve: 0.898 (95\u00a0% interval 0.857\u20130.940)"
wait_for("the curve's area in its description", lambda: area in curve.description, 5, lambda: curve.description)
print("ok: the curve reads: " + curve.description[:80] + "...")

# The second cut-off clicked, then Return: the calculator gets its table.
click(cell(cut_offs, 1, 0))
keys("Return")
for name, count in SENT.items():
    field = named(calculator, name)
    wait_for(f"{count} in '{name}'", lambda: text(field) == count, 5, lambda: text(field))
result = named(calculator, RESULT)
wait_for("the result 83.3", lambda: text(result) == "83.3", 5, lambda: text(result))
print("ok: the cut-off after level b went to the calculator: 50, 10, 30, 190, giving 83.3")

# Escape closes the window; Ctrl+L from the calculator brings the levels back.
keys("Escape")
wait_for("the levels window closed", lambda: not showing(levels), 5)
click(named(calculator, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
wait_for("the calculator active", lambda: calculator.getState().contains(pyatspi.STATE_ACTIVE))
keys("Control_L", "l")
levels = window(LEVELS)
table = named(levels, "Levels", pyatspi.ROLE_TABLE)
wait_for("the five levels again", lambda: table.queryTable().nRows == 5 and cell(table, 4, 2).name == "130", 5,
         lambda: f"{table.queryTable().nRows} rows, the last cell '{cell(table, table.queryTable().nRows - 1, 2).name}'")
print("ok: the levels are there again after the window was closed")

# Saved through the dialog; then a count changed, and the change discarded at Ctrl+Q.
keys("Control_L", "Shift_L", "s")
dialog = wait_for("the Save As dialog in front",
                  lambda: (w := active_window()) and w.name == "Save Scenario As" and w, 10,
                  lambda: active_window().name)
# The path is put into the file name as a whole: typed key by key, the
# dialog's completer may take a key on its way.
name_field = wait_for("the focus in the file name", lambda: descendant(
    dialog, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRole() == pyatspi.ROLE_TEXT), 10)
name_field.queryEditableText().setTextContents(case)
wait_for("the path in the file name", lambda: text(name_field) == case, 5, lambda: text(name_field))
keys("Return")
wait_for(f"{case} written", lambda: os.path.exists(case) and (w := active_window()) and w.name == LEVELS, 10,
         lambda: active_window().name + ": " + " | ".join(
             n.name for n in pyatspi.findAllDescendants(active_window(), lambda n: n.getRole() == pyatspi.ROLE_LABEL))
         if active_window() else "none")
click(cell(table, 0, 1))
type_text("9")
keys("Tab")
wait_for("9 in the first row", lambda: cell(table, 0, 1).name == "9", 5, lambda: cell(table, 0, 1).name)
keys("Control_L", "q")
box = wait_for("the question about unsaved changes", lambda: (w := active_window()) and w.name not in (LEVELS, CALCULATOR)
               and w)
named(box, "Discard", pyatspi.ROLE_PUSH_BUTTON)
keys("Alt_L", "d")
ended("Alt+D, Discard")
print(f"ok: saved to {case}; a count changed, then Ctrl+Q and Discard ended the program with status 0")

# Started again: the levels as saved, not as they were when discarded.
calculator = start()
keys("Control_L", "l")
levels = window(LEVELS)
table = named(levels, "Levels", pyatspi.ROLE_TABLE)
wait_for("the saved 30 in the first row", lambda: table.queryTable().nRows == 5 and cell(table, 0, 1).name == "30", 5,
         lambda: f"{table.queryTable().nRows} rows, the first count '{cell(table, 0, 1).name}'")
print("ok: started again, the levels are as saved: the discarded change did not come back")
keys("Control_L", "q")
ended("Ctrl+Q with nothing changed")
print("ok: Ctrl+Q ended the program with status 0")
