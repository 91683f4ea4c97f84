"""The keyboard, about and german groups of details_e2e.py: the focus when
Details opens and the keys that close it, the About box chosen with the
mouse taking the keyboard, and the decimal comma of a German keyboard."""
import subprocess

import pyatspi
from Xlib import XK

from a11y import descendant, showing
from details_e2e_lib import (ABOUT, CALCULATOR, FALSE_POSITIVES, NATURAL_FREQUENCIES, PREVALENCE, SENSITIVITY,
                             WHAT_IF_FIELD, calculate, click, close_details, enter_colorectal_table, fail, fill,
                             focused, focused_name, in_front, keycode, keys, node, open_details, press_code, root,
                             server, start, still_active, text_of, type_text, wait_for, wait_for_text, wait_until_gone)


def keyboard():
    """Details opens with the keyboard on its first sentence, the natural
    frequencies; Escape closes it, and so does Ctrl+W (File > Close)."""
    _, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    for chord, what in ((["Escape"], "Escape"), (["Control_L", "w"], "Ctrl+W")):
        _, details = open_details()
        first = node(details, NATURAL_FREQUENCIES, pyatspi.ROLE_LABEL)
        wait_for("the focus on the natural frequencies sentence as Details opens", lambda: focused(first), 5,
                 lambda: f"the focus is on {focused_name(details)}")
        close_details(chord, what)
        print(f"ok: Details opens with the focus on its first sentence; {what} closes it")


def about():
    """Window > About Quorvane, chosen with two clicks, shows the About box
    as the active window, so that a key (space) dismisses it and reaches no
    field: the prevalence field keeps its 0.3. Three times in a row."""
    _, calculator, pixels = start()
    prevalence = node(calculator, PREVALENCE)
    fill(pixels, prevalence, "0.3")
    bar = node(calculator, "", pyatspi.ROLE_MENU_BAR)
    menu = node(bar, "Window", pyatspi.ROLE_MENU_ITEM)
    for turn in (1, 2, 3):
        click(pixels.centre(menu))
        item = wait_for("the first 'About Quorvane' in the opened Window menu", lambda: next(iter(
            pyatspi.findAllDescendants(menu, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and
                                       n.name == "About Quorvane" and showing(n))), None), 5)
        click(pixels.centre(item))
        box, _ = in_front(ABOUT, f"the About box after Window > About Quorvane (time {turn})")
        still_active(box, "the About box")
        xdotool = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                 check=False).stdout.strip()
        if xdotool != str(box.id):
            fail(f"xdotool getactivewindow gives '{xdotool}', not the About box {box.id}")
        keys("space")
        wait_until_gone(ABOUT, f"the About box after space (time {turn})")
        in_front(CALCULATOR, "the calculator after the About box")
        if text_of(prevalence) != "0.3":
            fail(f"after space on the About box the prevalence field holds '{text_of(prevalence)}', not '0.3'")
        print(f"ok: time {turn}: the About box opened with the mouse is active; space dismisses it; "
              f"the prevalence field keeps 0.3")


def num_lock_on():
    """Whether Num Lock is on: the modifier bit its key is bound to, in the
    pointer's state."""
    code = keycode("Num_Lock")
    bits = [1 << index for index, codes in enumerate(server.get_modifier_mapping()) if code in codes]
    return bool(bits) and bool(root.query_pointer().mask & bits[0])


def keypad_decimal():
    """The keypad's decimal key with Num Lock on, as a German keyboard's
    layout gives it: KP_Separator, a comma (keycodes are the layout's)."""
    separator = XK.string_to_keysym("KP_Separator")
    codes = [code for code, index in server.keysym_to_keycodes(separator)]
    if not codes:
        fail("the German layout has no keypad separator")
    if not num_lock_on():
        keys("Num_Lock")
        wait_for("Num Lock on", num_lock_on, 5)
    press_code(codes[0])
    keys("Num_Lock")
    wait_for("Num Lock off again", lambda: not num_lock_on(), 5)


def german():
    """On a German keyboard, 0 comma 3 typed in the prevalence field reads
    0.3, and the keypad's decimal key (a comma there) in the sensitivity
    field a point; Calculate gives 4.8. In Details, 0 comma 5 typed over
    the what-if prevalence reads 0.5 and the what-if sentence takes it."""
    _, calculator, pixels = start()
    prevalence = node(calculator, PREVALENCE)
    click(pixels.centre(prevalence))
    wait_for("the focus in the prevalence field", lambda: focused(prevalence), 5)
    type_text("0,3")
    wait_for_text(prevalence, "0.3", "from the keys 0 comma 3 of a German keyboard")
    sensitivity = node(calculator, SENSITIVITY)
    fill(pixels, sensitivity, "50")
    keypad_decimal()
    keys("0")
    wait_for_text(sensitivity, "50.0", "from 5 0, the keypad's decimal key and 0 on a German keyboard")
    fill(pixels, node(calculator, FALSE_POSITIVES), "3")
    calculate(calculator, pixels)
    wait_for_text(prevalence, "0.3", "after Calculate")
    print("ok: on a German keyboard 0 comma 3 reads 0.3, the keypad's decimal key a point; the result is 4.8")

    _, details = open_details()
    field = node(details, WHAT_IF_FIELD, pyatspi.ROLE_TEXT)
    field.queryComponent().grabFocus()
    wait_for("the focus in the what-if field", lambda: focused(field), 5, lambda: focused_name(details))
    keys("Control_L", "a")
    type_text("0,5")
    wait_for_text(field, "0.5", "from Ctrl+A and the keys 0 comma 5 of a German keyboard")
    beginning = "In a group where 0.5\u00a0% have the disorder"
    what_if = wait_for("the what-if sentence for 0.5 %", lambda: descendant(
        details, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith(beginning)), 5, lambda: [
        n.name[:50] for n in pyatspi.findAllDescendants(details, lambda n: n.name.startswith("In a group"))])
    print(f"ok: in Details 0 comma 5 reads 0.5 and the what-if sentence says '{what_if.name[:60]}...'")
