#!/usr/bin/python3
"""Drives the running Quorvane on a compositor without a seat, through the
accessibility bus: the splash comes first and alone, the calculator follows
it, the colorectal example gives 4.8, the information icon's press action
opens the Description window, and File > Quit is chosen last
(wayland_e2e.sh reads the exit status). Without a seat nothing can click the
title bar's close button, and no window becomes active, so Window >
Description (a command for the active window) reaches no window: the menu
command and the close are tested under Xvfb only."""
import sys
import time

import pyatspi

from a11y import application, descendant, wait_for


def showing_windows(app):
    return [window for window in app if window is not None and window.getState().contains(pyatspi.STATE_SHOWING)]


def only_showing(app, test):
    """The showing window, when there is exactly one and it passes the test."""
    windows = showing_windows(app)
    return windows[0] if len(windows) == 1 and test(windows[0]) else None


def is_calculator(window):
    return window.getRole() == pyatspi.ROLE_FRAME and window.name == "Plimmery"


def is_splash(window):
    return not is_calculator(window) and descendant(window, lambda n: n.name == "Picture of a calculator") is not None


def menu_item(window, name):
    return wait_for(f"the menu item '{name}'", lambda: descendant(
        window, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name))


# The splash's 4 s count from a moment after the program's start, given in
# seconds since the epoch.
started = float(sys.argv[1])
app = wait_for("the application", application)
wait_for("the splash as the first window", lambda: showing_windows(app) or None)
wait_for("the splash alone", lambda: only_showing(app, is_splash), 1)
calculator = wait_for("the calculator after the splash", lambda: only_showing(app, is_calculator), 15)
print(f"ok: the splash alone, then {time.time() - started:.1f} s after the start the calculator alone")
if time.time() - started < 3.5:
    sys.exit("FAIL: the splash went away before its 4 s")

field = {}
for name in ("Percent prevalence in population", "If person has disorder, percent with positive test",
             "If person does not have disorder, percent with positive test",
             "Percent with positive test who have the disorder"):
    field[name] = wait_for(f"the field '{name}'", lambda: descendant(calculator, lambda n: n.name == name))

for name, value in (("Percent prevalence in population", "0.3"),
                    ("If person has disorder, percent with positive test", "50"),
                    ("If person does not have disorder, percent with positive test", "3")):
    field[name].queryEditableText().setTextContents(value)
    text = field[name].queryText()
    wait_for(f"'{value}' in '{name}'", lambda: True if text.getText(0, -1) == value else None, 5)

calculate = wait_for("the Calculate button", lambda: descendant(
    calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Calculate"))
calculate.queryAction().doAction(0)
result = field["Percent with positive test who have the disorder"].queryText()
wait_for("the result 4.8", lambda: True if result.getText(0, -1) == "4.8" else None, 5)
print("ok: the colorectal example gives 4.8")

icon = wait_for("the information icon", lambda: descendant(
    calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Information")))
icon.queryAction().doAction(0)
wait_for("the Description window", lambda: descendant(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and
                                                       n.name == "Description" and
                                                       n.getState().contains(pyatspi.STATE_SHOWING)), 5)
print("ok: the information icon opens the Description window")

menu_item(calculator, "Quit").queryAction().doAction(0)
