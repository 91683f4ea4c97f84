"""The placement and moved groups of details_e2e.py: where Details opens
beside the calculator and comes back, and a calculator the person moved
left where they put it."""
import sys

import pyatspi

from details_e2e_lib import (ENTRY_FIELDS, SCREEN, close_details, content, enter_colorectal_table, fail, frame, node,
                             open_details, screenshot, server, settled_frame, start, wait_for)


def room_beside(calculator, size):
    """Whether a frame of this size fits on the screen right of, left of or
    below the calculator's frame."""
    right, left, below = SCREEN.right - calculator.right, calculator.x - SCREEN.x, SCREEN.bottom - calculator.bottom
    return (max(right, left) >= size.width and size.height <= SCREEN.height) or \
        (below >= size.height and size.width <= SCREEN.width)


class Verdicts:
    """Checks that go on after one fails, so that every fault of a window's
    place shows at once; the group fails at the end if one did."""

    def __init__(self):
        self.failed = False

    def check(self, passed, ok, wrong):
        print(f"ok: {ok}" if passed else f"FAIL: {wrong}")
        self.failed |= not passed

    def inside(self, details, when):
        self.check(details.inside(SCREEN), f"Details {when}, at {details}, lies inside the screen {SCREEN}",
                   f"the Details window's frame {details} {when} reaches beyond the screen {SCREEN}")

    def done(self):
        if self.failed:
            sys.exit(1)


def placement():
    """After the colorectal table, Ctrl+D opens Details wholly inside the
    screen, over none of the calculator's entry fields nor Calculate and,
    where the screen has room for it beside the calculator (which may be
    moved to the screen's edge to make room), over no part of the calculator.
    Escape closes it; Ctrl+D brings it back at the same place (2 px), still
    inside the screen."""
    calculator_window, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    details_window, _ = open_details()
    details = settled_frame(details_window)
    screenshot("details")
    verdicts = Verdicts()
    verdicts.inside(details, "as it opens")
    fields = {name: pixels.rect(node(calculator, name)) for name in ENTRY_FIELDS}
    fields["Calculate"] = pixels.rect(node(calculator, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
    covered = [f"'{name}' at {field}" for name, field in fields.items() if details.overlaps(field)]
    verdicts.check(not covered, f"Details at {details} covers none of the calculator's {len(fields) - 1} entry "
                   f"fields and Calculate", f"Details at {details} covers the calculator's {', '.join(covered)}")
    calculator_frame = frame(calculator_window)
    if room_beside(calculator_frame, details):
        verdicts.check(not details.overlaps(calculator_frame),
                       f"Details at {details} leaves the calculator at {calculator_frame} uncovered, as it has "
                       f"room beside it", f"there is room for Details beside the calculator at {calculator_frame}, "
                       f"but Details at {details} covers it")
    else:
        print(f"ok: the screen has no room for Details at {details} beside the calculator at {calculator_frame}")

    close_details(["Escape"], "Escape")
    details_window, _ = open_details()
    again = settled_frame(details_window)
    screenshot("details_reopened")
    verdicts.check(max(abs(a - b) for a, b in zip(details, again)) <= 2,
                   f"after Escape, Ctrl+D brings Details back at {again}",
                   f"Details opened at {details}, closed with Escape, came back at {again}")
    verdicts.inside(again, "when it comes back")
    verdicts.done()


def moved():
    """A calculator the person has moved stays where they put it when Details
    opens, even where Details then has no room beside it."""
    calculator_window, _, _ = start()
    placed = settled_frame(calculator_window)
    # Towards the screen's centre, as far as the screen lets it go.
    step = 40 if placed.x < SCREEN.width - placed.right else -40
    calculator_window.configure(x=content(calculator_window).x + step)
    server.sync()
    put = wait_for("the calculator at its new place", lambda: (f := settled_frame(calculator_window)).x != placed.x
                   and f, 5, lambda: frame(calculator_window))
    calculator_window, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    details_window, _ = open_details()
    details = settled_frame(details_window)
    after = settled_frame(calculator_window)
    if after != put:
        fail(f"the calculator the person put at {put} went to {after} as Details opened at {details}")
    print(f"ok: the calculator the person put at {put} stays there as Details opens at {details}")
