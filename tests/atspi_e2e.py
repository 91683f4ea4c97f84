#!/usr/bin/python3
"""Drives the running Quorvane through the accessibility bus as a screen
reader would: finds the fields by their names, types the colorectal example
into them, presses Calculate and reads the result."""

import pyatspi

from a11y import application, descendant, wait_for


def type_text(field, text):
    """Keys go to the focused window: wait for the focus, and for the text
    to arrive before the next field takes the focus."""
    field.queryComponent().grabFocus()
    wait_for("the focus on a field", lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None, 5)
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
    content = field.queryText()
    wait_for(f"the typed '{text}'", lambda: True if content.getText(0, -1) == text else None, 5)


app = wait_for("the application", application)
calculator = wait_for("the calculator window", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Plimmery" and n.getState().contains(pyatspi.STATE_SHOWING)))
field = {}
for name in ("Percent prevalence in population", "If person has disorder, percent with positive test",
             "If person does not have disorder, percent with positive test",
             "Percent with positive test who have the disorder"):
    field[name] = wait_for(f"the field '{name}'", lambda: descendant(calculator, lambda n: n.name == name))

type_text(field["Percent prevalence in population"], "0.3")
type_text(field["If person has disorder, percent with positive test"], "50")
type_text(field["If person does not have disorder, percent with positive test"], "3")

calculate = wait_for("the Calculate button", lambda: descendant(
    calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Calculate"))
calculate.queryAction().doAction(0)

result = field["Percent with positive test who have the disorder"].queryText()
text = wait_for("the result 4.8", lambda: result.getText(0, -1) if result.getText(0, -1) == "4.8" else None, 5)
print(f"ok: typed the colorectal example through the accessibility bus, read {text}")
