#!/usr/bin/python3
"""Window > Compare Two Tests as a screen reader meets it: Ctrl+K opens it,
the worked example's eight counts are typed key by key into the fields found
by their names, and the figures are read back as the tables' cells and row
names, and the comparison as its sentence."""

import subprocess

import pyatspi

from a11y import application, descendant, wait_for

# The worked example: with the disorder A+B+ 40, A+B- 15, A-B+ 5, A-B- 10;
# without it 8, 4, 12, 176; each field by its accessible name.
COUNTS = (("With the disorder: Test A positive, Test B positive", "40"),
          ("With the disorder: Test A positive, Test B negative", "15"),
          ("With the disorder: Test A negative, Test B positive", "5"),
          ("With the disorder: Test A negative, Test B negative", "10"),
          ("Without the disorder: Test A positive, Test B positive", "8"),
          ("Without the disorder: Test A positive, Test B negative", "4"),
          ("Without the disorder: Test A negative, Test B positive", "12"),
          ("Without the disorder: Test A negative, Test B negative", "176"))

# Row names and cells as the window shows them; the figures are R's
# (tests/paired_tests.cpp).
ROWS = (("Sensitivity and specificity compared", "Test B − Test A (95 % interval)", "−14.3 % (−26.4 to −2.2 %)"),
        ("Sensitivity and specificity compared", "McNemar exact p", "0.0414"),
        ("Predictive values compared", "Test A / Test B (95 % interval)", "1.19 (1.04–1.36)"),
        ("Predictive values compared", "Kosinski’s score test χ² (p)", "6.95 (0.00837)"),
        ("Predictive values compared", "Kosinski’s score test χ² (p)", "5.85 (0.0156)"))

SENTENCE = ("Test B finds 14 fewer of every 100 people with the disorder than Test A (95 % interval 2 to 26 fewer; "
            "McNemar exact p = 0.041).")


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focus(node):
    node.queryComponent().grabFocus()
    wait_for("the focus", lambda: True if node.getState().contains(pyatspi.STATE_FOCUSED) else None, 5)


def frame(app, title):
    return wait_for(f"the window '{title}'", lambda: descendant(
        app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == title and n.getState().contains(
            pyatspi.STATE_SHOWING)))


def plain(text):
    """Text with its no-break spaces read as spaces, as a screen reader speaks them."""
    return text.replace("\u00a0", " ").replace("\u202f", " ")


app = wait_for("the application", application)
calculator = frame(app, "Plimmery")
focus(wait_for("a calculator field", lambda: descendant(calculator, lambda n: n.name == "Percent prevalence in population")))
subprocess.run(["xdotool", "key", "ctrl+k"], check=True)
compare = frame(app, "Compare Two Tests")

for name, count in COUNTS:
    field = wait_for(f"the field '{name}'", lambda: descendant(
        compare, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == name))
    focus(field)
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
    for digit in count:
        press(ord(digit))
    wait_for(f"{count} in '{name}'", lambda: True if field.queryText().getText(0, -1) == count else None, 5)

for heading, row, cell in ROWS:
    table = wait_for(f"the table '{heading}'", lambda: descendant(
        compare, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == heading))
    wait_for(f"the row '{row}'", lambda: descendant(
        table, lambda n: n.getRole() == pyatspi.ROLE_TABLE_ROW_HEADER and plain(n.name) == row))
    wait_for(f"the cell '{cell}' in '{heading}'", lambda: descendant(
        table, lambda n: n.getRole() == pyatspi.ROLE_TABLE_CELL and plain(n.name) == cell))

wait_for("the sensitivity's sentence", lambda: descendant(
    compare, lambda n: n.getRole() == pyatspi.ROLE_LABEL and SENTENCE in plain(n.name)))
print(f"ok: {len(COUNTS)} counts typed, {len(ROWS)} cells and the sentence read through the accessibility bus")
