#!/usr/bin/python3
"""Where the window of results at several levels opens in the real program
under openbox, on the screen xvfb-run gives, at the scale factor given, in
each language given:

  levels_place_e2e.py PROGRAM SCALE LANGUAGE...

For each language the program is started twice with one home folder. In the
first run a scenario of three short levels is opened with File > Open, and
Ctrl+L opens the levels window: wholly inside the screen and over none of the
calculator's fields and buttons (its table, the percentages, the result and
Calculate). So it stays with 20 levels of labels of 200 characters and counts
of 10^12 opened next, and when the short levels come back it is as wide as it
first was. The second run opens the window with the long levels kept from the
first: a kept size that covers the calculator, which starts where it always
does, is not restored. When QUORVANE_SHOTS names a folder, screenshots go there.

Keys go through XTEST; window frames are read from the X server and the
window manager, the calculator's fields from the accessibility bus."""
import json
import math
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from Xlib import X, Xatom, display

import e2e_program
from a11y import application, descendant, showing
from e2e_program import Program, Rect

PROGRAM, SCALE, LANGUAGES = sys.argv[1], sys.argv[2], sys.argv[3:]
CALCULATOR = "Plimmery"

server = display.Display()
root = server.screen().root
program = None


SCREEN = Rect(0, 0, root.get_geometry().width, root.get_geometry().height)


def wait_for(what, find, seconds=10, now=None):
    return program.wait_for(what, find, seconds, now)


def atom(name):
    return server.intern_atom(name)


def title(window):
    name = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
    return name.value.decode() if name else window.get_wm_name()


def active_window():
    active = root.get_full_property(atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
    return server.create_resource_object("window", active.value[0]) if active and active.value[0] else None


def frame(window):
    """The window with the window manager's frame, in screen pixels."""
    geometry = window.get_geometry()
    origin = root.translate_coords(window, 0, 0)
    left, right, top, bottom = window.get_full_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL).value
    return Rect(origin.x - left, origin.y - top, geometry.width + left + right, geometry.height + top + bottom)


# Readings, 50 ms apart, that must agree before a frame counts as settled: the
# window refits once its tables have measured their rows, and a busy machine
# may take a few hundred milliseconds to get there.
SETTLED_READINGS = 12


def settled_frame(window):
    """The frame once it has stopped changing: the same in SETTLED_READINGS readings."""
    readings = []

    def settled():
        if window.get_full_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL) is None:
            return None
        readings.append(frame(window))
        recent = readings[-SETTLED_READINGS:]
        return recent[-1] if len(recent) == SETTLED_READINGS and len(set(recent)) == 1 else None

    return wait_for(f"a settled frame of '{title(window)}'", settled, 10, lambda: readings[-4:])


def in_front(what, test):
    """The active window once test(window) holds for it."""
    return wait_for(what, lambda: (w := active_window()) and test(w) and w, 10,
                    lambda: title(active_window()) if active_window() else "none")


def keys(*names):
    e2e_program.keys(server, *names)
    time.sleep(0.05)


def type_path(path):
    for character in path:
        if character == "_":
            keys("Shift_L", "minus")
        else:
            keys({"/": "slash", ".": "period"}.get(character, character))


def entries(calculator_node, calculator_window):
    """The calculator's fields and buttons in screen pixels, the bus's
    logical positions scaled by the factor between its size there and on
    the X server."""
    box = calculator_node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    factor = calculator_window.get_geometry().width / box.width
    rects = []
    for node in pyatspi.findAllDescendants(calculator_node, lambda n: n.getRole() in (
            pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON) and showing(n)):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = math.floor(e.x * factor), math.floor(e.y * factor)
        rects.append((node.name, Rect(x, y, math.ceil((e.x + e.width) * factor) - x,
                                      math.ceil((e.y + e.height) * factor) - y)))
    if len(rects) < 9:
        program.fail(f"only {len(rects)} fields and buttons of the calculator on the bus")
    return rects


def start(home, language):
    global program
    program = Program([PROGRAM], dict(
        os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), LANGUAGE=language, LC_ALL="C.UTF-8",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_SCALE_FACTOR=SCALE, QT_SCALE_FACTOR_ROUNDING_POLICY="PassThrough"))
    app = wait_for("the program on the accessibility bus", application, 20)
    wait_for("the splash", lambda: descendant(app, lambda n: n.getState().contains(pyatspi.STATE_ACTIVE)))
    keys("Escape")
    calculator_window = in_front("the calculator in front", lambda w: title(w) == CALCULATOR)
    calculator_node = wait_for("the calculator on the bus", lambda: next(
        (top for top in app if top.getState().contains(pyatspi.STATE_ACTIVE)), None))
    return calculator_window, calculator_node


def open_file(path):
    """File > Open with the keys from the window in front: the dialog, the
    path typed, Return; the window in front again."""
    before = active_window()
    keys("Control_L", "o")
    in_front("the file dialog", lambda w: w != before)
    time.sleep(0.5)
    type_path(path)
    time.sleep(0.3)
    keys("Return")
    in_front("the window in front again after the file dialog", lambda w: w == before)
    time.sleep(0.5)  # for the program to take the keys again


def open_levels(calculator_window):
    keys("Control_L", "l")
    window = in_front("the levels window after Ctrl+L", lambda w: title(w) not in (CALCULATOR, ""))
    return window, settled_frame(window)


def check_clear(levels, calculator_window, calculator_node, when, failures):
    calculator = settled_frame(calculator_window)
    covered = [f"'{name}' at {rect}" for name, rect in entries(calculator_node, calculator_window)
               if levels.overlaps(rect)]
    where = f"the levels window at {levels} {when} (the calculator at {calculator})"
    if not levels.inside(SCREEN):
        failures.append(f"{where} reaches beyond the screen {SCREEN}")
    if covered:
        failures.append(f"{where} covers the calculator's {', '.join(covered)}")
    if not failures:
        print(f"ok: {where} lies inside the screen and over none of the calculator's fields and buttons")


def screenshot(name):
    folder = os.environ.get("QUORVANE_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", "root",
                        os.path.join(folder, f"{name}_{SCREEN.width}x{SCREEN.height}_scale{SCALE}.png")], check=False)


def quit_program():
    keys("Control_L", "q")
    try:
        # A build with the sanitizers, on a busy machine, takes its time to end.
        program.process.wait(30)
    except subprocess.TimeoutExpired:
        active = active_window()
        program.fail(f"the program still runs after Ctrl+Q (in front: '{title(active) if active else 'none'}')")


def scenario(folder, name, levels):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"format": "quorvane-scenario", "version": 2, "levels": levels}, out, ensure_ascii=False)
    return path


def run(language, folder):
    words = "ferritin measured in serum after an overnight fast in the study laboratory with the reference method "
    long_levels = scenario(folder, "long.quorvane", [
        {"label": (f"< {15 + i} µg/l {words}" * 3)[:200], "withDisorder": str(10 ** 12 - i) if i % 2 else "3",
         "withoutDisorder": "7" if i % 2 else str(10 ** 12)} for i in range(20)])
    short_levels = scenario(folder, "short.quorvane", [
        {"label": "< 15", "withDisorder": "30", "withoutDisorder": "2"},
        {"label": "15–34", "withDisorder": "20", "withoutDisorder": "8"},
        {"label": "≥ 35", "withDisorder": "5", "withoutDisorder": "130"}])
    home = tempfile.mkdtemp(dir=folder)
    failures = []

    calculator_window, calculator_node = start(home, language)
    open_file(short_levels)
    levels_window, short = open_levels(calculator_window)
    check_clear(short, calculator_window, calculator_node, "with three short levels", failures)
    open_file(long_levels)
    wide = wait_for("the levels window no narrower for the long levels",
                    lambda: (f := settled_frame(levels_window)).width >= short.width and f, 10,
                    lambda: frame(levels_window))
    screenshot(f"levels_{language}_long")
    check_clear(wide, calculator_window, calculator_node, "with 20 long labels and counts of 10^12", failures)
    open_file(short_levels)
    # No wider again than it was for the same levels at first. (That first
    # width is the one-line width the tables gave before they had measured
    # every row, and may be a little wider than a later fit.)
    again = wait_for(f"the levels window no wider than {short.width} px again for the short levels",
                     lambda: (f := settled_frame(levels_window)).width <= short.width + 2 and f, 10,
                     lambda: frame(levels_window))
    screenshot(f"levels_{language}_short")
    print(f"ok: {short.width} px wide for three short levels, {wide.width} px for the long ones, then "
          f"{again.width} px again")
    check_clear(again, calculator_window, calculator_node, "with the short levels again", failures)
    open_file(long_levels)
    quit_program()

    calculator_window, calculator_node = start(home, language)
    _, kept = open_levels(calculator_window)
    screenshot(f"levels_{language}_next_run")
    check_clear(kept, calculator_window, calculator_node, "with the long levels in the next run", failures)
    quit_program()
    return failures


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for language in LANGUAGES:
            print(f"-- {language} on {SCREEN.width}x{SCREEN.height} at scale {SCALE}")
            failures += [f"{language}: {failure}" for failure in run(language, folder)]
    for failure in failures:
        print(f"FAIL: {failure}")
    sys.exit(1 if failures else 0)


main()
