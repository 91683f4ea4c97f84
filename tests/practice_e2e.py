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


def heading():
    # findDescendant's breadth-first walk was seen to return a label's old
    # name after it changed; a walk of every descendant reads the new one.
    found = pyatspi.findAllDescendants(practice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and
                                       n.name.startswith("Problem ") and n.name.endswith(" of 6"))
    return found[0] if found else None


# No progress is kept (the test's fixture forgets it): the first problem of a
# set, which is in probabilities and asks for the positive predictive value.
if wait_for("the problem's number", heading).name != "Problem 1 of 6":
    raise SystemExit(f"FAIL: the window opens at {heading().name!r}")
problem = wait_for("the problem as a sentence", lambda: descendant(
    practice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("In a screening programme, ")))
if not problem.name.endswith("What is the probability that they have the disorder?"):
    raise SystemExit(f"FAIL: the problem reads {problem.name!r}")


def boxes(names):
    return {name: wait_for(f"the box '{name}'", lambda: descendant(
        practice, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == name and
        n.getState().contains(pyatspi.STATE_SHOWING))) for name in names}


def type_wrong_and_return(field, key):
    focus(field)
    press(ord(key))
    wait_for(f"the typed {key}", lambda: True if field.queryText().getText(0, -1) == key else None, 5)
    press(0xff0d)  # Return
    return wait_for("the hint", lambda: field.description or None, 5)


box = boxes(BOXES)

# A wrong count, checked with Return: the hint names the step, in the box's description.
hint = type_wrong_and_return(box["With the disorder"], "1")
if not hint.startswith("Take ") or "of the" not in hint or "people: those who have the disorder." not in hint:
    raise SystemExit(f"FAIL: the hint reads {hint!r}")

print(f"ok: the problem, {len(BOXES)} named boxes and the hint {hint!r}, read through the accessibility bus")
