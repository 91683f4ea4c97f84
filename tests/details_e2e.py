#!/usr/bin/python3
"""The Details window of the real program under openbox, run by
details_e2e.sh: what a person sees, read from the X server and the window
manager, and what a screen reader reads, through the accessibility bus. Keys
and clicks go through XTEST, as a person's would.

  details_e2e.py GROUP PID SCALE

GROUP is one of the checks below, PID the program, started fresh for each
group with no remembered window place, and SCALE its QT_SCALE_FACTOR (for
the screenshots' names). When QUORVANE_SHOTS names a folder, screenshots of
the Details window go there.

  placement  where Details opens after the colorectal table, and where it
             comes back after Escape and Ctrl+D
  keyboard   the focus when it opens; Escape and Ctrl+W close it
  reader     its nodes, relations, descriptions and the slider's value and
             description change
  about      Window > About Quorvane chosen with the mouse takes the keyboard
  german     the decimal comma typed on a German keyboard (the layout set
             before the program started)
  second     a new account's second test, at the study's own prevalence;
             the wheel over the slider; the second test kept when the
             calculator is closed with Details open and the program
             started again

The accessibility bus gives positions in Qt's logical pixels; the factor to
screen pixels is read from the calculator, whose size X gives too."""
import math
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib
from Xlib import X, XK, Xatom, display
from Xlib.ext import xtest

from a11y import application, descendant, showing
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
WHAT_IF_FIELD = "Prevalence in another group, percent"
SLIDER = "Prevalence in another group"


class Start(str):
    """The start of a sentence too long, or too much the program's own
    wording, to give whole."""


def sentence(text):
    """Whether a node's name is this sentence."""
    return lambda n: n.name.startswith(text) if isinstance(text, Start) else n.name == text


# The sentences of the colorectal table: 30 of 10,000 have the disorder, 15
# of them test positive, and 299 of the 9,970 without it; 15 of the 314
# positives is 4.78 %, about 1 in 21; 15 of the 9,686 negatives is about 1
# in 650 (645.7, to two figures).
NATURAL_FREQUENCIES = ("Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people "
                       "without the disorder, 299 also test positive. So of the 314 people who test positive, 15 "
                       "have the disorder: 4.78\u00a0%.")
PLAIN_WORDS = ("About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative "
               "has it all the same.")
# At a prevalence of 10 %, sensitivity 15/30 and false-positive rate
# 299/9,970: 0.05 / (0.05 + 0.9 * 0.02999) = 64.9 % of positives have it.
WHAT_IF_START = Start("In a group where 10\u00a0% have the disorder, 64.9\u00a0%")
METHODS_START = Start("95\u00a0% confidence intervals by the Wilson score method")
# Sentences, each read once: (what it is, how its node is known).
SENTENCES = (("the natural frequencies", NATURAL_FREQUENCIES), ("the plain words", PLAIN_WORDS),
             ("the what-if sentence", WHAT_IF_START), ("the methods", METHODS_START))
# Headings and what each labels: (heading, role of the labelled node, its name).
HEADINGS = (("In natural frequencies", pyatspi.ROLE_LABEL, NATURAL_FREQUENCIES),
            ("In plain words", pyatspi.ROLE_LABEL, PLAIN_WORDS),
            ("Measures of the test", pyatspi.ROLE_TABLE, "Measures of the test"),
            ("In another group", pyatspi.ROLE_LABEL, WHAT_IF_START),
            ("Methods", pyatspi.ROLE_LABEL, METHODS_START))
# Nodes a screen reader must find, showing: (role, name, a part of the
# description or None). The figures, worked out from the table: sensitivity
# 15/30 = 50.0 % (Wilson 95 %: 33.2-66.8 %), specificity 9,671/9,970 = 97.0 %,
# positive predictive value 15/314 = 4.78 % (Wilson: 2.92-7.73 %), positive
# likelihood ratio 0.5 / 0.02999 = 16.7.
NODES = tuple((pyatspi.ROLE_LABEL, heading, None) for heading, _, _ in HEADINGS) + (
    (pyatspi.ROLE_LABEL, NATURAL_FREQUENCIES, None),
    (pyatspi.ROLE_LABEL, PLAIN_WORDS, None),
    (pyatspi.ROLE_TABLE, "Measures of the test", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Prevalence", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Sensitivity", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Specificity", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Positive predictive value", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Positive likelihood ratio", None),
    (pyatspi.ROLE_TABLE_CELL, "50.0\u00a0%", "people with the disorder who test positive"),
    (pyatspi.ROLE_TABLE_CELL, "33.2–66.8\u00a0%", "95\u00a0% confidence interval"),
    (pyatspi.ROLE_TABLE_CELL, "97.0\u00a0%", "people without the disorder who test negative"),
    (pyatspi.ROLE_TABLE_CELL, "4.78\u00a0%", "people who test positive who have the disorder"),
    (pyatspi.ROLE_TABLE_CELL, "2.92–7.73\u00a0%", "95\u00a0% confidence interval"),
    (pyatspi.ROLE_TABLE_CELL, "16.7", "times as often people with the disorder test positive as"),
    (pyatspi.ROLE_IMAGE, "Frequency tree", "all the people: 10,000"),
    (pyatspi.ROLE_IMAGE, "Icon array", "314 people who test positive"),
    (pyatspi.ROLE_IMAGE, "Predictive values across prevalence", "PPV 4.78\u00a0%"),
    (pyatspi.ROLE_IMAGE, "Fagan nomogram", "pre-test probability of 10\u00a0%"),
    (pyatspi.ROLE_TEXT, WHAT_IF_FIELD, None),
    (pyatspi.ROLE_SLIDER, SLIDER, None),
)
# Rows of the measures table as a screen reader pairs them with their
# header: (row header, value, interval).
ROWS = (("Sensitivity", "50.0\u00a0%", "33.2–66.8\u00a0%"), ("Positive predictive value", "4.78\u00a0%", "2.92–7.73\u00a0%"))
SUMMARY = "% of those who test positive have the disorder"
# Sensitivity and false-positive rate of the table, for the what-if figures.
TABLE_SENSITIVITY, TABLE_FALSE_POSITIVE_RATE = 15 / 30, 299 / 9970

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
        keys({".": "period", ",": "comma"}.get(character, character))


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


# --- The groups ---------------------------------------------------------------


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


def check_nodes(details):
    for role, name, description in NODES:
        found = descendant(details, lambda n, r=role, t=name: n.getRole() == r and n.name == t)
        if found is None:
            fail(f"no {role_name(role)} named '{name}' in Details")
        if not showing(found):
            fail(f"the {role_name(role)} '{name}' is not showing")
        if description is not None and description not in found.description:
            fail(f"the {role_name(role)} '{name}' is described as '{found.description}', not with '{description}'")
    print(f"ok: {len(NODES)} nodes are there and showing, with the right names and descriptions")

    table = node(details, "Measures of the test", pyatspi.ROLE_TABLE).queryTable()
    headers = {table.getRowHeader(row).name: row for row in range(table.nRows) if table.getRowHeader(row)}
    for header, value, interval in ROWS:
        if header not in headers:
            fail(f"no row headed '{header}' in the measures table (headers: {sorted(headers)})")
        read = tuple(table.getAccessibleAt(headers[header], column).name for column in (0, 1))
        if read != (value, interval):
            fail(f"the row '{header}' reads {read}, not {(value, interval)}")
    print(f"ok: the measures table pairs {len(ROWS)} rows' values and intervals with their headers")


def check_sentences_read_once(details):
    everything = pyatspi.findAllDescendants(details, lambda n: True)
    for what, text in SENTENCES:
        named = [n for n in everything if sentence(text)(n)]
        if len(named) != 1:
            fail(f"{len(named)} nodes are named with {what} ('{text[:40]}...'): a screen reader reads it "
                 f"{len(named)} times")
        whole = named[0].name
        described = [n.name or n.getRoleName() for n in everything if whole in n.description]
        if described:
            fail(f"{what} is also the description of {described}: a screen reader reads it twice")
    print(f"ok: each of the {len(SENTENCES)} sentences is the name of one node and of no description")


def check_headings(details):
    for heading, role, labelled in HEADINGS:
        label = node(details, heading, pyatspi.ROLE_LABEL)
        targets = [relation.getTarget(i) for relation in label.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
                   for i in range(relation.getNTargets())]
        if not any(t.getRole() == role and sentence(labelled)(t) for t in targets):
            fail(f"the heading '{heading}' labels {[t.name[:40] for t in targets]}, not the {role_name(role)} "
                 f"'{labelled[:40]}'")
    print(f"ok: each of the {len(HEADINGS)} headings is the label of what follows it")


def check_charts(details):
    images = pyatspi.findAllDescendants(details, lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    if len(images) < 4:
        fail(f"Details has {len(images)} images, not the 4 charts")
    for image in images:
        if not image.description.strip() or image.description == image.name:
            fail(f"the image '{image.name}' has no description but '{image.description}'")
    print(f"ok: each of the {len(images)} charts has a description")


def what_if_summary_is_right(summary, field):
    """Whether the summary's share of positives with the disorder is the one
    the table gives at the prevalence in the field (shown to 0.1)."""
    said = re.match(r"([0-9.]+)\u00a0" + SUMMARY, summary)
    prevalence = float(text_of(field)) / 100
    positives = prevalence * TABLE_SENSITIVITY + (1 - prevalence) * TABLE_FALSE_POSITIVE_RATE
    expected = 100 * prevalence * TABLE_SENSITIVITY / positives
    return said is not None and abs(float(said.group(1)) - expected) <= 0.051


def take_in_events():
    """Events arrive through the main loop, which this script turns by hand."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def check_slider(details, changes):
    slider = node(details, SLIDER, pyatspi.ROLE_SLIDER)
    value = slider.queryValue()
    if abs(value.currentValue - 10) > 0.05 or abs(value.minimumValue - 0.1) > 1e-6 or \
            abs(value.maximumValue - 99.9) > 1e-6:
        fail(f"the slider's value is {value.currentValue} in [{value.minimumValue}, {value.maximumValue}], "
             f"not 10 in [0.1, 99.9] (per cent)")
    print("ok: the slider's value is the what-if prevalence, 10, in [0.1, 99.9] per cent")

    slider.queryComponent().grabFocus()
    wait_for("the focus on the slider", lambda: focused(slider), 5, lambda: focused_name(details))
    take_in_events()
    changes.clear()
    keys("Prior")
    wait_for("the slider's value to go up after Page Up", lambda: value.currentValue > 10.05, 5,
             lambda: value.currentValue)
    field = node(details, WHAT_IF_FIELD, pyatspi.ROLE_TEXT)

    def told():
        take_in_events()
        return next((text for source, text in changes if source == SLIDER and what_if_summary_is_right(text, field)),
                    None)

    summary = wait_for("an accessible-description change of the slider, with the new what-if figures", told, 5,
                       lambda: f"changes seen: {changes}, the field holds '{text_of(field)}'")
    print(f"ok: Page Up on the slider takes it to {value.currentValue:.3g} % and its description change says "
          f"'{summary}'")


def reader():
    """What a screen reader finds in Details after the colorectal table: the
    nodes and their descriptions, each sentence read once, the headings
    labelling their sentences, the charts described, the slider's value in
    per cent and its description change (which Orca speaks) on Page Up."""
    changes = []

    def on_change(event):
        text = event.any_data if isinstance(event.any_data, str) else event.source.description
        changes.append((event.source.name, text))

    # Registered early: the program learns of listeners over the bus.
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
    _, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    _, details = open_details()
    wait_for("the natural frequencies sentence", lambda: descendant(details, sentence(NATURAL_FREQUENCIES)), 5)
    check_nodes(details)
    check_sentences_read_once(details)
    check_headings(details)
    check_charts(details)
    check_slider(details, changes)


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
    global PID  # pylint: disable=global-statement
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

    environment = open(f"/proc/{PID}/environ", "rb").read().split(b"\0")
    program = os.readlink(f"/proc/{PID}/exe")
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
    PID = again.pid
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


GROUPS = {"placement": placement, "moved": moved, "keyboard": keyboard, "reader": reader, "about": about, "german": german,
          "second": second}
app = None

if __name__ == "__main__":
    GROUPS[GROUP]()
