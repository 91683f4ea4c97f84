"""The second group of details_e2e.py: a new account's second test at the
study's own prevalence, the wheel over the slider, and the second test kept
when the calculator is closed with Details open and the program started
again."""
import os
import subprocess
import time

import pyatspi
from Xlib import X
from Xlib.ext import xtest

import details_e2e_lib
from a11y import descendant
from details_e2e_lib import (CALCULATOR, SLIDER, WHAT_IF_FIELD, client, enter_colorectal_table, fail, focused,
                             focused_name, node, open_details, program_running, screenshot, server, start,
                             take_in_events, type_text, wait_for, wait_for_text)


def wheel(point, notches):
    """Turns the wheel towards the person (down the page) over a point."""
    xtest.fake_input(server, X.MotionNotify, x=point[0], y=point[1])
    for _ in range(notches):
        xtest.fake_input(server, X.ButtonPress, 5)
        xtest.fake_input(server, X.ButtonRelease, 5)
    server.sync()


def second_test_sentence(details):
    return descendant(details, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("In this study"))


def second():
    """On a new account, a second test of sensitivity 90 % and false-positive
    rate 5 % after the colorectal table is combined at the table's own
    prevalence, 0.300 %: 47.5 % after two positives (0.003 * 0.5 * 0.9 /
    (0.003 * 0.5 * 0.9 + 0.997 * 0.02999 * 0.05) = 47.5 %). The wheel over
    the slider scrolls the page and leaves the prevalence at 10. Ended by
    closing the calculator while Details is open, and started again, the
    program shows the second test as it was typed."""
    _, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    _, details = open_details()
    for name, text in (("Second test, sensitivity, percent", "90"), ("Second test, false-positive rate, percent", "5")):
        field = node(details, name, pyatspi.ROLE_TEXT)
        field.queryComponent().grabFocus()
        wait_for(f"the focus in '{name}'", lambda: focused(field), 5, lambda: focused_name(details))
        type_text(text)
        wait_for_text(field, text, "typed")
    sentence_ = wait_for("the second test's sentence at the study's own prevalence",
                         lambda: second_test_sentence(details), 5,
                         lambda: [n.name[:70] for n in pyatspi.findAllDescendants(
                             details, lambda n: n.name.startswith("In "))])
    if not sentence_.name.startswith("In this study's group, where 0.300\u00a0% have the disorder, of the people who "
                                     "test positive on the first test and positive on the second, 47.5\u00a0%"):
        fail(f"the second test's sentence reads '{sentence_.name}'")
    print(f"ok: a new account's second test reads '{sentence_.name[:110]}...'")
    screenshot("second-test")

    # The what-if field, given the focus, is scrolled into view; the slider
    # lies just below it.
    field = node(details, WHAT_IF_FIELD, pyatspi.ROLE_TEXT)
    field.queryComponent().grabFocus()
    wait_for("the focus in the what-if field", lambda: focused(field), 5, lambda: focused_name(details))
    slider = node(details, SLIDER, pyatspi.ROLE_SLIDER)
    before = pixels.rect(slider)
    wheel(pixels.centre(slider), 3)
    time.sleep(0.5)
    take_in_events()
    value = slider.queryValue().currentValue
    if abs(value - 10) > 0.05:
        fail(f"three notches of the wheel over the slider moved it to {value} %")
    after = pixels.rect(slider)
    if after.y >= before.y:
        fail(f"the wheel over the slider did not scroll the page: the slider stayed at {before.y}, now {after.y}")
    print(f"ok: three notches of the wheel over the slider scroll the page ({before.y} to {after.y} px) and leave "
          f"the prevalence at 10 %")

    environment = open(f"/proc/{details_e2e_lib.PID}/environ", "rb").read().split(b"\0")
    program = os.readlink(f"/proc/{details_e2e_lib.PID}/exe")
    # Closing the calculator ends the program and leaves Details open to the end.
    subprocess.run(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "wm_close.py"),
                    str(client(CALCULATOR).id)], check=True)
    deadline = time.time() + 10
    while program_running():
        if time.time() > deadline:
            fail("the program still runs 10 s after the calculator was closed")
        time.sleep(0.05)
    again = subprocess.Popen([program], env=dict(item.split(b"=", 1) for item in environment if b"=" in item),
                             stderr=subprocess.DEVNULL)
    details_e2e_lib.PID = again.pid
    try:
        _, calculator, pixels = start()
        _, details = open_details()
        for name, text in (("Second test, sensitivity, percent", "90"),
                           ("Second test, false-positive rate, percent", "5")):
            wait_for_text(node(details, name, pyatspi.ROLE_TEXT), text, "after a restart")
        print("ok: the calculator closed with Details open and the program started again, the second test holds 90 "
              "and 5")
    finally:
        again.kill()
        again.wait()
