"""What the groups of details_e2e.py share: the program's PID and scale,
the names of its windows and fields, the X server and the window manager,
the accessibility bus, and the program's steps: started, the colorectal
table entered and calculated, Details opened and closed.

The accessibility bus gives positions in Qt's logical pixels; the factor to
screen pixels is read from the calculator, whose size X gives too."""
import math
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib
from Xlib import X, XK, Xatom, display
from Xlib.ext import xtest

from a11y import application, descendant
from e2e_program import Rect

GROUP, PID, SCALE = sys.argv[1], int(sys.argv[2]), sys.argv[3]

CALCULATOR, DETAILS, ABOUT = "Plimmery", "Details", "Quorvane"
ACCESSIBLE_NAMES = {CALCULATOR: CALCULATOR, DETAILS: DETAILS, ABOUT: "About Quorvane"}
# The colorectal table: 10,000 people, as a person types it.
COUNTS = {"Disorder present, test positive": "15", "Disorder present, test negative": "15",
          "Disorder absent, test positive": "299", "Disorder absent, test negative": "9671"}
PREVALENCE = "Percent prevalence in population"
SENSITIVITY = "If person has disorder, percent with positive test"
FALSE_POSITIVES = "If person does not have disorder, percent with positive test"
RESULT = "Percent with positive test who have the disorder"
ENTRY_FIELDS = tuple(COUNTS) + (PREVALENCE, SENSITIVITY, FALSE_POSITIVES, RESULT)
WHAT_IF_FIELD = "Prevalence in another group, percent or people of a sample"
SLIDER = "Prevalence in another group"

# The sentences of the colorectal table: 30 of 10,000 have the disorder, 15
# of them test positive, and 299 of the 9,970 without it; 15 of the 314
# positives is 4.78 %, about 1 in 21; 15 of the 9,686 negatives is about 1
# in 650 (645.7, to two figures).
NATURAL_FREQUENCIES = ("Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people "
                       "without the disorder, 299 also test positive. So of the 314 people who test positive, 15 "
                       "have the disorder: 4.78\u00a0%.")
PLAIN_WORDS = ("About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative "
               "has it all the same.")

server = display.Display()
root = server.screen().root


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def program_running():
    """Whether the program runs (a zombie has ended)."""
    try:
        with open(f"/proc/{PID}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def wait_for(what, find, seconds=10, now=None):
    """The first true value of find(); fails at once when the program ends.
    On a time-out, now() tells what there is instead."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if not program_running():
            fail(f"the program ended while waiting for {what}")
        try:
            found = find()
        except Exception:  # a node may go away during a call over the bus
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(f"{what} not seen within {seconds} s" + (f" (instead: {now()})" if now else ""))


# --- The X server and the window manager ------------------------------------


SCREEN = Rect(0, 0, root.get_geometry().width, root.get_geometry().height)


def atom(name):
    return server.intern_atom(name)


def title(window):
    name = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
    return name.value.decode() if name else window.get_wm_name()


def client(name):
    """The window titled name that the window manager manages and shows, or
    None."""
    managed = root.get_full_property(atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
    for window_id in managed.value if managed else ():
        window = server.create_resource_object("window", window_id)
        try:
            if title(window) == name and window.get_attributes().map_state == X.IsViewable:
                return window
        except Exception:  # gone meanwhile
            pass
    return None


def frame(window):
    """The window with the window manager's frame, in screen pixels."""
    geometry = window.get_geometry()
    origin = root.translate_coords(window, 0, 0)
    left, right, top, bottom = window.get_full_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL).value
    return Rect(origin.x - left, origin.y - top, geometry.width + left + right, geometry.height + top + bottom)


def content(window):
    geometry = window.get_geometry()
    origin = root.translate_coords(window, 0, 0)
    return Rect(origin.x, origin.y, geometry.width, geometry.height)


def settled_frame(window):
    """The frame once the window manager has framed the window and it has
    stopped moving: the same in four readings over 0.3 s."""
    readings = []

    def settled():
        if window.get_full_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL) is None:
            return None
        readings.append(frame(window))
        return readings[-1] if len(readings) >= 4 and len(set(readings[-4:])) == 1 else None

    return wait_for(f"a settled frame of '{title(window)}'", settled, 10, lambda: readings[-4:])


def still_active(window, what, seconds=0.5):
    """Fails if the window stops being the active one within seconds, about
    the time a person takes to press a key on seeing it."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if active_window() != window.id:
            fail(f"{what} was active, but soon {shown()}")
        time.sleep(0.05)


def active_window():
    active = root.get_full_property(atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
    return active.value[0] if active else None


def active_name():
    active = active_window()
    return title(server.create_resource_object("window", active)) if active else "none"


def shown():
    """What there is on the screen, for a failure's message."""
    managed = root.get_full_property(atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
    names = [title(server.create_resource_object("window", w)) for w in (managed.value if managed else ())]
    return f"the windows {names}, the active one '{active_name()}'"


def wait_until_gone(name, what):
    wait_for(f"{what} closed", lambda: client(name) is None, 10, lambda: f"'{name}' still shown")


def keycode(keysym_name):
    """The key that gives this keysym unshifted in the current layout, as a
    person presses it; fails rather than map a key for it."""
    keysym = XK.string_to_keysym(keysym_name)
    for code, index in server.keysym_to_keycodes(keysym):
        if index == 0:
            return code
    return fail(f"no key gives {keysym_name} unshifted in this keyboard layout")


def press_code(*codes):
    """Presses the keys in order and releases them in reverse: a chord."""
    for code in codes:
        xtest.fake_input(server, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(server, X.KeyRelease, code)
    server.sync()


def keys(*names):
    press_code(*(keycode(name) for name in names))


def type_text(text):
    for character in text:
        keys({".": "period", ",": "comma", " ": "space"}.get(character, character))


def click(point):
    xtest.fake_input(server, X.MotionNotify, x=point[0], y=point[1])
    xtest.fake_input(server, X.ButtonPress, 1)
    xtest.fake_input(server, X.ButtonRelease, 1)
    server.sync()


def screenshot(name):
    folder = os.environ.get("QUORVANE_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{name}_{SCREEN.width}x{SCREEN.height}_scale{SCALE}.png")
    if subprocess.run(["import", "-window", "root", path], check=False).returncode != 0:
        fail(f"import could not save the screen to {path}")
    print(f"screenshot: {path}")


# --- The accessibility bus --------------------------------------------------


role_name = Atspi.role_get_name


def node(parent, name, role=None):
    return wait_for(f"'{name}'", lambda: descendant(
        parent, lambda n: n.name == name and (role is None or n.getRole() == role)), 5)


def focused(node_):
    return node_.getState().contains(pyatspi.STATE_FOCUSED)


def focused_name(parent):
    holder = descendant(parent, focused)
    return f"'{holder.name[:60]}' ({holder.getRoleName()})" if holder else "no node"


def text_of(field):
    return field.queryText().getText(0, -1)


def wait_for_text(field, text, when):
    wait_for(f"'{text}' in '{field.name}' {when}", lambda: text_of(field) == text, 5, lambda: repr(text_of(field)))


def take_in_events():
    """Events arrive through the main loop, which this script turns by hand."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class Pixels:
    """Maps the bus's positions to screen pixels: the factor between the
    calculator's size on the bus and on the X server, once its position
    agrees too."""

    def __init__(self, calculator, calculator_window):
        def places():
            box = calculator.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return Rect(box.x, box.y, box.width, box.height), content(calculator_window)

        def agree():
            bus, real = places()
            factor = real.width / bus.width
            return factor if abs(real.height / bus.height - factor) < 0.01 and abs(bus.x * factor - real.x) <= 2 and \
                abs(bus.y * factor - real.y) <= 2 else None

        self.factor = wait_for("one factor between the calculator's place on the accessibility bus and on the screen",
                               agree, 5, lambda: "{} and {}".format(*places()))

    def rect(self, node_):
        box = node_.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = math.floor(box.x * self.factor), math.floor(box.y * self.factor)
        return Rect(x, y, math.ceil((box.x + box.width) * self.factor) - x,
                    math.ceil((box.y + box.height) * self.factor) - y)

    def centre(self, node_):
        box = node_.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return round((box.x + box.width / 2) * self.factor), round((box.y + box.height / 2) * self.factor)


# --- The program's steps ----------------------------------------------------


app = None


def in_front(name, what, seconds=10):
    """The window titled name once it is shown and active, for the window
    manager and for the program (its node on the bus is active), so that
    keys go to it; its X window and its node."""
    x_window = wait_for(what, lambda: client(name), seconds, shown)
    wait_for(f"{what} as the active window", lambda: active_window() == x_window.id, 10, shown)
    node_ = wait_for(f"{what} active in the program", lambda: next((
        top for top in app if top.name == ACCESSIBLE_NAMES[name] and top.getState().contains(pyatspi.STATE_ACTIVE)),
        None), 10, lambda: f"{shown()}; on the bus, the active window is "
                           f"{[top.name for top in app if top.getState().contains(pyatspi.STATE_ACTIVE)]}")
    return x_window, node_


def start():
    """The calculator in front once the splash's timer has fired (it hides
    the About box and brings the calculator forward); the pixel map."""
    global app
    app = wait_for("the program on the accessibility bus", application, 20)
    wait_for("the splash's timer", lambda: client(ABOUT) is None and client(CALCULATOR), 20, shown)
    calculator_window, calculator = in_front(CALCULATOR, "the calculator after the splash")
    return calculator_window, calculator, Pixels(calculator, calculator_window)


def fill(pixels, field, text):
    """Clicks into the field and types text there."""
    click(pixels.centre(field))
    wait_for(f"the focus in '{field.name}'", lambda: focused(field), 5)
    type_text(text)
    wait_for_text(field, text, "typed")


def calculate(calculator, pixels):
    click(pixels.centre(node(calculator, "Calculate", pyatspi.ROLE_PUSH_BUTTON)))
    result = node(calculator, RESULT)
    wait_for_text(result, "4.8", "after Calculate")


def enter_colorectal_table(calculator, pixels):
    for name, count in COUNTS.items():
        fill(pixels, node(calculator, name), count)
    calculate(calculator, pixels)


def open_details():
    """Ctrl+D: the Details window in front."""
    keys("Control_L", "d")
    return in_front(DETAILS, "the Details window after Ctrl+D")


def close_details(chord, what):
    """Closes Details with the keys; the calculator comes forward."""
    keys(*chord)
    wait_until_gone(DETAILS, f"the Details window after {what}")
    in_front(CALCULATOR, f"the calculator after {what} closed Details")
