#!/usr/bin/python3
"""The real program in German (LANGUAGE=de, run by language_e2e.sh), read
through the accessibility bus as a screen reader reads it: the calculator's
fields and buttons, its message, its menus, the result with a decimal comma,
and the Details window's sentence. The German texts expected are those of
translations/quorvane_de.ts, looked up by their English source."""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import pyatspi

from a11y import application, descendant, showing, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = ElementTree.parse(os.path.join(HERE, "..", "translations", "quorvane_de.ts"))


def german(context, source, plural=None):
    """The German translation of source in context; for a plural message, its
    form for one (plural False) or for more (plural True)."""
    for named in TRANSLATIONS.getroot():
        if named.findtext("name") != context:
            continue
        for message in named.iter("message"):
            if message.findtext("source") == source:
                translation = message.find("translation")
                forms = translation.findall("numerusform")
                return forms[1 if plural else 0].text if forms else translation.text
    sys.exit(f"FAIL: no German for '{source}' in {context}")


def check(what, found, expected):
    if found != expected:
        sys.exit(f"FAIL: {what} reads '{found}', not '{expected}'")
    print(f"ok: {what} reads '{found}'")


def press(node):
    """A button's press, as a screen reader asks for it."""
    node.queryAction().doAction(0)


def type_into(field, text):
    field.queryEditableText().setTextContents(text)
    wait_for(f"'{text}' in a field", lambda: True if field.queryText().getText(0, -1) == text else None, 5)


app = wait_for("the application", application)
calculator = wait_for("the calculator", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Plimmery" and showing(n)))

# The fields and buttons by their German names.
prevalence_name = german("ControlWindow", "Percent prevalence in population")
prevalence = wait_for(f"the field '{prevalence_name}'", lambda: descendant(calculator, lambda n: n.name == prevalence_name))
calculate_name = german("ControlWindow", "Calculate")
calculate = wait_for(f"the button '{calculate_name}'", lambda: descendant(
    calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == calculate_name))
print(f"ok: the calculator's fields and buttons have German names ('{prevalence_name}', '{calculate_name}')")

# The menus.
menus = [item.name for item in descendant(calculator, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)]
expected_menus = [german("MenuBar", name).replace("&", "") for name in ("&File", "&Edit", "&Window")]
check("the menu bar", menus, expected_menus)

# The message, with every field empty.
press(calculate)
message = german("Calculate", "Enter the 4 frequencies OR the 3 percentages.")
box = wait_for("the message box", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == message and showing(n)))
print(f"ok: the message reads '{box.name}'")
dialog = box
while dialog.parent.getRole() != pyatspi.ROLE_APPLICATION:  # up to the box's window
    dialog = dialog.parent
press(descendant(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON))
wait_for("the message box to close", lambda: None if showing(box) else True, 5)

# The colorectal example: 0.3 %, 50 %, 3 % give 4.8 %, written 4,8.
fields = {name: descendant(calculator, lambda n, name=name: n.name == name) for name in (
    prevalence_name, german("ControlWindow", "If person has disorder, percent with positive test"),
    german("ControlWindow", "If person does not have disorder, percent with positive test"))}
for field, text in zip(fields.values(), ("0.3", "50", "3")):
    type_into(field, text)
press(calculate)
result = descendant(calculator, lambda n: n.name == german("ControlWindow", "Percent with positive test who have the disorder"))
check("the result", wait_for("the result", lambda: result.queryText().getText(0, -1) or None, 5), "4,8")

# Details, with its shortcut typed in the calculator: its sentence in German,
# with German numbers.
subprocess.run(["xdotool", "search", "--name", "^Plimmery$", "windowfocus", "--sync", "key", "ctrl+d"], check=True)
details = wait_for("the Details window", lambda: descendant(
    app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == german("DetailsWindow", "Details") and showing(n)))
heading = wait_for("the heading", lambda: descendant(
    details, lambda n: n.name == german("Wording", "In natural frequencies")))
sentence = heading.getRelationSet()[0].getTarget(0).name
start = german("Wording", "Of %1, %2 have the disorder, and %3 of them test positive.", True).split("%1")[0] + \
    german("Wording", "%1 people", True).replace("%1", "10.000")
if not sentence.startswith(start) or "4,78" not in sentence:
    sys.exit(f"FAIL: the Details sentence reads '{sentence}', not '{start}...4,78...'")
print(f"ok: the Details sentence reads '{sentence}'")
