#!/usr/bin/python3
"""Window > Practice as a screen reader meets it: Ctrl+R opens it, the
problem is read as its sentence, each box by its name, and a wrong box's
hint as that box's description. Then Next Problem to the set's last, a
result at several levels: its boxes named for those with this result and
with another, and a wrong box's hint in the feedback and the description."""

import subprocess

import pyatspi

from a11y import application, descendant, wait_for

BOXES = ("Everyone", "With the disorder", "Without the disorder", "With the disorder, testing positive",
         "With the disorder, testing negative", "Without the disorder, testing positive",
         "Without the disorder, testing negative", "Have the disorder", "All who test positive", "As a percentage")
LEVEL_BOXES = ("Everyone", "With the disorder", "Without the disorder", "With the disorder, with this result",
               "With the disorder, with another result", "Without the disorder, with this result",
               "Without the disorder, with another result", "Have the disorder", "All with this result",
               "As a percentage")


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


next_problem = wait_for("Next Problem", lambda: descendant(
    practice, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Next Problem"))


def next_to(number):
    """Next Problem, pressed as a screen reader presses it, once for each
    problem up to the set's problem number: each press waits for the next
    number, so that a name read late under load cannot make it press twice."""
    shown = int(wait_for("the problem's number", heading).name.split()[1])
    for following in range(shown + 1, number + 1):
        next_problem.queryAction().doAction(0)
        wait_for(f"problem {following}", lambda f=following: heading() is not None and
                 heading().name == f"Problem {f} of 6", 15)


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

# On to the sixth.
next_to(6)
def level_problem_label():
    # A walk of every descendant, which reads the label's new name (see heading).
    found = pyatspi.findAllDescendants(practice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and
                                       "The test gives one of three results: clearly positive, unclear or negative."
                                       in n.name)
    return found[0] if found else None


level_problem = wait_for("the level problem", level_problem_label, 20)
if "A person’s result is “" not in level_problem.name:
    raise SystemExit(f"FAIL: the level problem reads {level_problem.name!r}")
level_box = boxes(LEVEL_BOXES)
# 0 is wrong in every box of a generated tree, which has somebody in each.
this_result = "With the disorder, with this result"
level_hint = type_wrong_and_return(level_box[this_result], "0")
if not (level_hint.startswith("Take ") and level_hint.endswith("with the disorder: those of them with this result.")) \
        and not (level_hint.startswith("The problem says how many of the ")
                 and level_hint.endswith(" with the disorder have this result.")):
    raise SystemExit(f"FAIL: the level hint reads {level_hint!r}")
feedback = wait_for("the feedback", lambda: descendant(
    practice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith(this_result + ": ")), 5)
if feedback.name != f"{this_result}: {level_hint}":
    raise SystemExit(f"FAIL: the feedback reads {feedback.name!r}")
print(f"ok: the problem, {len(BOXES)} named boxes and the hint {hint!r}; the level problem, "
      f"{len(LEVEL_BOXES)} named boxes and the hint {level_hint!r}, read through the accessibility bus")
