#!/usr/bin/python3
"""A case kept across runs of the real program: the colorectal table typed
(a Return after the last count) and saved through the file dialog, the counts
as they read back; a change, then Ctrl+Q asks once and Discard
(Alt+D) ends the program with status 0 and leaves the file as saved; started again,
File > Open Recent brings back the same counts and result, and Ctrl+Q, with
nothing changed, ends it without asking.

Keys and clicks go through XTEST; the fields are read through the
accessibility bus, as a screen reader reads them."""
import json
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
COUNTS = {"Disorder present, test positive": "15", "Disorder present, test negative": "15",
          "Disorder absent, test positive": "299", "Disorder absent, test negative": "9671"}
RESULT = "Percent with positive test who have the disorder"
QUESTION = "Do you want to save the changes to “case.quorvane”?"

server = display.Display()
home = tempfile.mkdtemp()
case = os.path.join(home, "case.quorvane")
program = None


def fail(message):
    program.fail(message)


def wait_for(what, find, seconds=10, now=None):
    return program.wait_for(what, find, seconds, now)


def keys(*names):
    e2e_program.keys(server, *names)
    time.sleep(0.05)


def type_text(text):
    names = {".": "period", "/": "slash", "-": "minus"}
    for character in text:
        if character == "_":
            keys("Shift_L", "underscore")
        else:
            keys(names.get(character, character))


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xtest.fake_input(server, X.MotionNotify, x=box.x + box.width - 4, y=box.y + box.height // 2)
    xtest.fake_input(server, X.ButtonPress, 1)
    xtest.fake_input(server, X.ButtonRelease, 1)
    server.sync()


def text(node):
    return node.queryText().getText(0, -1)


def named(parent, name, role=None):
    return wait_for(f"'{name}'", lambda: descendant(
        parent, lambda n: n.name == name and (role is None or n.getRole() == role) and showing(n)))


def active_window():
    return a11y.active_window(app)


def start():
    """The program started afresh in the same home, the splash dismissed."""
    global program, app
    program, app = a11y.start_program([sys.argv[1]], home, lambda: keys("Escape"))
    return wait_for("the calculator in front", lambda: (w := active_window()) and w.name == CALCULATOR and w)


def ended(what):
    try:
        status = program.process.wait(10)
    except subprocess.TimeoutExpired:
        fail(f"the program still runs after {what}")
    if status != 0:
        fail(f"the program ended with status {status} after {what}")


def cells(calculator):
    return {name: text(named(calculator, name)) for name in COUNTS}


def result(calculator):
    return text(named(calculator, RESULT))


# First run: type, calculate, save through the dialog.
calculator = start()
for name, count in COUNTS.items():
    field = named(calculator, name)
    click(field)
    wait_for(f"the focus in '{name}'", lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 5)
    type_text(count)
keys("Return")  # after the last count: no part of it in the file
click(named(calculator, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
wait_for("the result 4.8 after Calculate", lambda: result(calculator) == "4.8", 5, lambda: result(calculator))
keys("Control_L", "Shift_L", "s")
dialog = wait_for("the Save As dialog in front", lambda: (w := active_window()) and w.name == "Save Scenario As" and w,
                  10, lambda: active_window().name)
wait_for("the focus in the file name, which suggests Untitled.quorvane", lambda: descendant(
    dialog, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and text(n) == "Untitled.quorvane"), 5)
type_text(case)
keys("Return")
wait_for(f"{case} written", lambda: os.path.exists(case) and (w := active_window()) and w.name == CALCULATOR)
with open(case, "rb") as file:
    saved = file.read()
counts = json.loads(saved)["counts"]
if counts != {"tp": "15", "fn": "15", "fp": "299", "tn": "9671"}:
    fail(f"the saved file holds the counts {counts}")
print(f"ok: saved through the dialog to {case}, with the counts {counts}")

# A change, then Ctrl+Q: asked once; Discard ends the program and keeps the file.
field = named(calculator, "Disorder absent, test negative")
click(field)
keys("End")
type_text("0")
wait_for("96710 in the last cell", lambda: text(field).strip() == "96710", 5, lambda: text(field))
keys("Control_L", "q")
wait_for("the question about unsaved changes", lambda: descendant(
    app, lambda n: n.name == QUESTION and showing(n)))
print(f"ok: Ctrl+Q after a change asks '{QUESTION}'")
box = wait_for("the question's window in front", lambda: (w := active_window()) and w.name != CALCULATOR and w)
named(box, "Discard", pyatspi.ROLE_PUSH_BUTTON)
keys("Alt_L", "d")
ended("Alt+D, Discard")
with open(case, "rb") as file:
    if file.read() != saved:
        fail("Discard changed the saved file")
print("ok: Alt+D, Discard, ends the program with status 0 and leaves the file as saved")

# Second run: File > Open Recent > the file; nothing changed, Ctrl+Q asks nothing.
calculator = start()
keys("Alt_L", "f")
recent = named(app, "Open Recent")
wait_for("Open Recent enabled", lambda: recent.getState().contains(pyatspi.STATE_ENABLED), 5)
keys("Down")
keys("Down")
keys("Right")
named(app, "1 case.quorvane")  # the file, first in the submenu, chosen by Return
keys("Return")
wait_for("the saved counts after Open Recent", lambda: cells(calculator) == COUNTS, 5, lambda: cells(calculator))
wait_for("the result 4.8 after Open Recent", lambda: result(calculator) == "4.8", 5, lambda: result(calculator))
print(f"ok: started again, Open Recent brings back {cells(calculator)} and 4.8 %")
keys("Control_L", "q")
ended("Ctrl+Q with nothing changed")
print("ok: with nothing changed, Ctrl+Q ends the program without asking")
print("1 passed, 0 failed")
