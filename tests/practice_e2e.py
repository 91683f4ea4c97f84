#!/usr/bin/python3
"""Window > Practice as a screen reader meets it: Ctrl+R opens it, the
problem is read as its sentence, each box by its name, and a wrong box's
hint as that box's description."""

import subprocess

import pyatspi

from a11y import application, descendant, wait_for

BOXES = ("Everyone", "With the disorder", "Without the disorder", "With the disorder, testing positive",
         "With the disorder, testing negative", "Without the disorder, testing positive",
         "Without the disorder, testing negative", "Have the disorder", "All who test positive", "As a percentage")


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focus(node):
    node.queryComponent().grabFocus()
    wait_for("the focus", lambda: True if node.getState().contains(pyatspi.STATE_FOCUSED) else None, 5)


app = wait_for("the application", application)
calculator = wait_for("the calculator window", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Plimmery" and n.getState().contains(pyatspi.STATE_SHOWING)))
focus(wait_for("a calculator field", lambda: descendant(calculator, lambda n: n.name == "Percent prevalence in population")))
subprocess.run(["xdotool", "key", "ctrl+r"], check=True)
practice = wait_for("the Practice window", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Practice" and n.getState().contains(pyatspi.STATE_SHOWING)))

# The first problem of a set is in probabilities and asks for the positive predictive value.
problem = wait_for("the problem as a sentence", lambda: descendant(
    practice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("In a screening programme, ")))
if not problem.name.endswith("What is the probability that they have the disorder?"):
    raise SystemExit(f"FAIL: the problem reads {problem.name!r}")
box = {}
for name in BOXES:
    box[name] = wait_for(f"the box '{name}'", lambda: descendant(
        practice, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == name))

# A wrong count, checked with Return: the hint names the step, in the box's description.
with_disorder = box["With the disorder"]
focus(with_disorder)
press(ord("1"))
wait_for("the typed 1", lambda: True if with_disorder.queryText().getText(0, -1) == "1" else None, 5)
press(0xff0d)  # Return
hint = wait_for("the hint", lambda: with_disorder.description or None, 5)
if not hint.startswith("Take ") or "of the" not in hint or "people: those who have the disorder." not in hint:
    raise SystemExit(f"FAIL: the hint reads {hint!r}")
print(f"ok: the problem, {len(BOXES)} named boxes and the hint {hint!r} read through the accessibility bus")
