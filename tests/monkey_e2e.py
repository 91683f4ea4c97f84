#!/usr/bin/python3
"""A seeded monkey: a few thousand random keys, clicks, drags and menu picks
on the real program's windows under Xvfb (run by xvfb-run), sent through
XTEST. Afterwards the program must still run and show its calculator, its
resident memory must have stayed bounded, and Ctrl+Q must end it with
status 0 (after Discard, where it asks about a changed case).

Quitting and closing are left out: no Ctrl+Q (nor Alt+F4, Ctrl+W); while
the File menu is open no key but Escape, and no click or drag ends on its
Quit, which the monkey finds at the start. Without a window manager the
windows have no decorations, so every other click inside them is safe.
Ctrl+P and File > Print… are in, but modal dialogs (print, export, message
boxes) get only Escape or Return, which prints or exports into the
temporary home folder the program runs in: a file chooser played with
could create folders anywhere.

The seed is printed; QUORVANE_MONKEY_SEED=N replays another. Each event
waits until the program has handled the one before, so a seed gives the
same events, and mostly the same program states, on every run. The program
may be given with a command that runs it, such as
gdb -batch -ex run -ex bt --args PROGRAM, to see where it fails."""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

SEED = int(os.environ.get("QUORVANE_MONKEY_SEED", "20261213"))
EVENTS = 4000
# The events stop at this time even if fewer were sent, so that the whole
# test takes about two minutes on a slow or loaded machine.
EVENT_SECONDS = 100
# Resident memory is read after a warm-up and then every 100 events.
# Measured over 4000 events with ten seeds, the plain build holds 39-46 MiB
# after the warm-up and grows by at most 6.3 MiB later, nearly all of it the
# print dialog's first opening, which some seeds do after the warm-up. The
# growth allowed is 32 MiB, five times that: a leak of 10 KiB per event
# fails. The sanitizer build grew by 24 to 47 MiB (five runs), with its
# quarantine of freed memory at 32 MiB.
WARM_UP_EVENTS = 500


def rss_growth_limit_kib():
    """32 MiB; in the sanitizer build twice that, as red zones about double
    the program's allocations, plus its quarantine, whose freed memory stays
    resident. The quarantine's size comes from ASAN_OPTIONS, as CTest sets
    it in the sanitizer build."""
    options = os.environ.get("ASAN_OPTIONS", "").split(":")
    quarantine = dict(option.split("=", 1) for option in options if "=" in option).get("quarantine_size_mb")
    return 32 * 1024 if quarantine is None else (2 * 32 + int(quarantine)) * 1024


RSS_GROWTH_LIMIT_KIB = rss_growth_limit_kib()
# The menu bars are 19 pixels high.
MENU_BAR_HEIGHT = 20
# Keys, as X keysym names; a tuple is a chord. Ctrl+Q, Alt+F4 and Ctrl+W
# (quit and close) are left out on purpose.
KEYS = (
    [str(d) for d in range(10)] * 3
    + list("abcdefghijklmnopqrstuvwxyz")
    + ["minus", "plus", "period", "comma", "slash", "asterisk", "equal", "percent", "space", "A", "Z"]
    + ["Return", "KP_Enter", "Tab", ("Shift_L", "Tab"), "Escape", "BackSpace", "Delete", "Insert"]
    + ["Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "Menu", "F1", "Alt_L"]
    + [("Shift_L", k) for k in ("Left", "Right", "Up", "Down", "Home", "End")]
    + [("Control_L", k) for k in ("a", "c", "v", "x", "z", "y", "p", "d", "Left", "Right", "BackSpace", "Delete")]
    + [("Control_L", "Shift_L", "z"), ("Shift_L", "Insert"), ("Control_L", "Insert"), ("Shift_L", "Delete")]
    + [("Alt_L", k) for k in ("f", "e", "w")]
)

server = display.Display()
# A ping to a window that is gone (the program ended) is no error of the program.
server.set_error_handler(lambda *arguments: None)
root = server.screen().root
# Pings come back to the root window.
root.change_attributes(event_mask=X.StructureNotifyMask)
WM_PROTOCOLS = server.intern_atom("WM_PROTOCOLS")
NET_WM_PING = server.intern_atom("_NET_WM_PING")
NET_WM_PID = server.intern_atom("_NET_WM_PID")
NET_WM_STATE = server.intern_atom("_NET_WM_STATE")
NET_WM_STATE_MODAL = server.intern_atom("_NET_WM_STATE_MODAL")

home = tempfile.TemporaryDirectory(prefix="quorvane-monkey-")
environment = dict(os.environ, HOME=home.name, TMPDIR=home.name)
for variable, folder in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                         ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state")):
    environment[variable] = os.path.join(home.name, folder)
    os.makedirs(environment[variable])
errors = tempfile.TemporaryFile()
program = subprocess.Popen(sys.argv[1:], stderr=errors, cwd=home.name, env=environment)
history = []
print(f"seed {SEED} (QUORVANE_MONKEY_SEED={SEED} replays it)", flush=True)


def fail(message):
    print(f"FAIL: {message}")
    print(f"seed {SEED}; the last events, oldest first:")
    for line in history[-15:]:
        print(f"  {line}")
    status = program.poll()
    if status is None:
        program.kill()
        program.wait()
    else:
        ending = f"signal {signal.Signals(-status).name}" if status < 0 else f"status {status}"
        print(f"The program ended with {ending}.")
    errors.seek(0)
    print("It printed:")
    sys.stdout.write(errors.read().decode(errors="replace"))
    sys.exit(1)


def resident_kib():
    with open(f"/proc/{program_pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail("no VmRSS")


class Window:
    def __init__(self, window):
        self.window = window
        geometry = window.get_geometry()
        self.x, self.y, self.width, self.height = geometry.x, geometry.y, geometry.width, geometry.height
        self.title = window.get_wm_name()
        self.popup = window.get_attributes().override_redirect
        state = window.get_full_property(NET_WM_STATE, X.AnyPropertyType)
        self.modal = bool(state) and NET_WM_STATE_MODAL in state.value


def program_windows():
    """The program's mapped top-level windows, top first. The X server is
    the program's own, so its class name finds them."""
    found = []
    for window in reversed(root.query_tree().children):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            if (window.get_wm_class() or ("",))[0] == "quorvane":
                found.append(Window(window))
        except error.XError:  # gone in the meantime
            continue
    return found


ping_serial = 0


def ping(window):
    """Waits until the program has handled everything sent before: Qt
    answers a ping when it handles it, in order with the input events."""
    global ping_serial
    ping_serial += 1
    message = protocol.event.ClientMessage(window=window, client_type=WM_PROTOCOLS,
                                           data=(32, [NET_WM_PING, ping_serial, window.id, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    server.flush()
    deadline = time.time() + 20
    while time.time() < deadline:
        while server.pending_events():
            event = server.next_event()
            if event.type == X.ClientMessage and event.data[1][1] == ping_serial:
                return
        if program.poll() is not None:
            fail("the program ended")
        time.sleep(0.001)
    fail("the program did not answer for 20 s")


def settle():
    """Two pings: the first is answered once the X events before it have
    been read, the second once Qt has delivered them to the widgets."""
    ping(main_window)
    ping(main_window)


def press(*names):
    """A chord: the keys pressed in order, released in reverse. A sign that
    needs Shift on the keyboard gets it."""
    codes = []
    for name in names:
        code, level = next(server.keysym_to_keycodes(XK.string_to_keysym(name)))
        if level % 2 and name != "Shift_L":
            codes.append(server.keysym_to_keycode(XK.XK_Shift_L))
        codes.append(code)
    for code in codes:
        xtest.fake_input(server, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(server, X.KeyRelease, code)
    server.sync()


def press_in(window, *names):
    """Gives the window the keyboard focus, as a window manager gives it to
    a new dialog (without one, Qt may keep it on a window the dialog
    blocks), and presses the keys. A menu has the keyboard anyway."""
    if not window.popup:
        server.set_input_focus(window.window, X.RevertToParent, X.CurrentTime)
    press(*names)


def move(x, y):
    xtest.fake_input(server, X.MotionNotify, x=x, y=y)


def click(x, y, button=1, times=1):
    move(x, y)
    for _ in range(times):
        xtest.fake_input(server, X.ButtonPress, button)
        xtest.fake_input(server, X.ButtonRelease, button)
    server.sync()


def drag(x0, y0, x1, y1):
    move(x0, y0)
    xtest.fake_input(server, X.ButtonPress, 1)
    for step in range(1, 6):
        move(x0 + (x1 - x0) * step // 5, y0 + (y1 - y0) * step // 5)
        server.sync()
        time.sleep(0.01)
    xtest.fake_input(server, X.ButtonRelease, 1)
    server.sync()


def wait_for(what, find, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if program.poll() is not None:
            fail(f"the program ended while waiting for {what}")
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail(f"{what} not seen within {seconds} s")


def titled(title):
    return next((w for w in program_windows() if w.title == title and not w.popup), None)


def point_in(window, rng, shown, area=None):
    """A random point in an area of the window (left, top, width, height;
    all of it by default), but never on Quit, or just above it, in a File
    menu shown: the menu may lie over the window."""
    left, top, width, height = area or (0, 0, window.width, window.height)
    while True:  # Quit covers only a part of any window
        x, y = window.x + left + rng.randrange(width), window.y + top + rng.randrange(height)
        if not any(is_file_menu(menu) and menu.x <= x < menu.x + menu.width
                   and menu.y + file_menu_quit - 2 <= y < menu.y + menu.height for menu in shown):
            return x, y


def is_file_menu(window):
    return window.popup and (window.width, window.height) == file_menu_size


def find_quit(menu):
    """The top of Quit, the File menu's last item: under the pointer it is
    drawn highlighted, which a column of pixels at the menu's left edge
    shows."""
    x, bottom = 3, menu.height - 4
    move(menu.x + menu.width // 2, menu.y + bottom)
    settle()
    deadline = time.time() + 5
    while time.time() < deadline:
        pixels = menu.window.get_image(0, 0, menu.width, menu.height, X.ZPixmap, 0xFFFFFFFF).data
        column = [pixels[(y * menu.width + x) * 4:(y * menu.width + x) * 4 + 3] for y in range(menu.height)]
        background = max(set(column), key=column.count)
        if column[bottom] != background:
            top = bottom
            while top > 0 and column[top - 1] != background:
                top -= 1
            if top < menu.height // 2:
                fail(f"the File menu's last item, Quit, reaches up to {top} of its {menu.height} pixels")
            return top
        time.sleep(0.05)
    fail("the File menu's Quit does not light up under the pointer")


def is_window(window):
    """A window to play in: not a menu, and not a modal dialog (the print
    dialog, the export's file chooser, a message box), which only gets
    Escape or Return: file choosers can create folders anywhere."""
    return not window.popup and not window.modal


def next_event(rng):
    """One random event for the windows now shown, as a description and a
    function that sends it."""
    windows = program_windows()
    dialog = next((w for w in windows if w.modal), None)
    if dialog:
        key = rng.choice(["Escape"] * 3 + ["Return"])
        return f"{key} in the dialog '{dialog.title}'", lambda: press_in(dialog, key)
    file_menu_shown = any(is_file_menu(w) for w in windows)
    kind = rng.random()
    if kind < 0.5:
        key = rng.choice(KEYS)
        chord = key if isinstance(key, tuple) else (key,)
        if file_menu_shown:  # any key could pick Quit
            chord = ("Escape",)
        return "key " + "+".join(chord), lambda: press(*chord)
    popups = [w for w in windows if w.popup]
    target = rng.choice(popups) if popups and rng.random() < 0.6 else rng.choice(windows)
    where = "the File menu" if is_file_menu(target) else "a menu" if target.popup else f"'{target.title}'"
    if kind < 0.8:
        x, y = point_in(target, rng, windows)
        button, times = rng.choice([(1, 1)] * 6 + [(1, 2), (2, 1), (3, 1), (4, 1), (5, 1)])
        return f"click {button}x{times} at {x},{y} in {where}", lambda: click(x, y, button, times)
    if kind < 0.9 and is_window(target):
        # The menu bar, if the window has one: File, Edit and Window lie
        # within its first 140 pixels.
        x, y = point_in(target, rng, windows, (0, 2, 140, 16))
        return f"click at {x},{y} on the menu bar of '{target.title}'", lambda: click(x, y)
    # A drag from a menu bar's title down a menu picks an item: drags in a
    # window start and end below its menu bar.
    top = MENU_BAR_HEIGHT if is_window(target) else 0
    area = 0, top, target.width, target.height - top
    x, y = point_in(target, rng, windows, area)
    x1, y1 = point_in(target, rng, windows, area)
    return f"drag {x},{y} to {x1},{y1} in {where}", lambda: drag(x, y, x1, y1)


# The splash, then the calculator.
wait_for("the splash", lambda: next((w for w in program_windows() if w.title == ""), None))
main_window = wait_for("the calculator", lambda: titled("Plimmery"), 10).window
# The program may run under another, such as gdb.
program_pid = main_window.get_full_property(NET_WM_PID, X.AnyPropertyType).value[0]

# The File menu is one menu, shared by the windows' menu bars, but a new X
# window each time it opens: open it once to know it by its size, and where
# its Quit is.
server.set_input_focus(main_window, X.RevertToParent, X.CurrentTime)
settle()
press("Alt_L", "f")
settle()
menu = wait_for("the File menu", lambda: next((w for w in program_windows() if w.popup), None), 5)
file_menu_size = menu.width, menu.height
file_menu_quit = find_quit(menu)
press("Escape")
settle()

rng = random.Random(SEED)
started = time.time()
warm_rss = peak_rss = None
sent = 0
while sent < EVENTS and time.time() - started < EVENT_SECONDS:
    what, send = next_event(rng)
    history.append(f"{sent}: {what}")
    send()
    settle()
    sent += 1
    if sent == WARM_UP_EVENTS:
        warm_rss = peak_rss = resident_kib()
    elif warm_rss and sent % 100 == 0:
        peak_rss = max(peak_rss, resident_kib())
        if peak_rss > warm_rss + RSS_GROWTH_LIMIT_KIB:
            fail(f"resident memory grew from {warm_rss} KiB after the warm-up to {peak_rss} KiB")
elapsed = time.time() - started
if warm_rss is None:
    fail(f"only {sent} events in {EVENT_SECONDS} s")
final_rss = resident_kib()
print(f"ok: {sent} events in {elapsed:.0f} s; resident memory {warm_rss} KiB after {WARM_UP_EVENTS} events, "
      f"at most {peak_rss} KiB, {final_rss} KiB at the end (limit {warm_rss + RSS_GROWTH_LIMIT_KIB} KiB)", flush=True)

# Menus and dialogs go with Escape; the other windows may stay.
for _ in range(20):
    shown = [w for w in program_windows() if not is_window(w)]
    if not shown:
        break
    history.append(f"Escape to close {len(shown)} menus or dialogs")
    press_in(shown[0], "Escape")
    settle()
else:
    fail("after 20 times Escape these stay open: " + ", ".join(f"'{w.title}' {w.width}x{w.height} at {w.x},{w.y}"
                                                              + (" (a popup)" if w.popup else "") for w in shown))

calculator = titled("Plimmery")
if calculator is None or calculator.window.id != main_window.id:
    fail("the calculator is no longer shown")
print("ok: the program runs and shows its calculator")

history.append("Ctrl+Q in the calculator")
server.set_input_focus(main_window, X.RevertToParent, X.CurrentTime)
settle()
press("Control_L", "q")
# Where the events opened an example or a file and then changed the case,
# Quit first asks whether to save it: Alt+D discards.
try:
    status = program.wait(3)
except subprocess.TimeoutExpired:
    question = next((w for w in program_windows() if w.modal), None)
    if question:
        history.append(f"Alt+D in the dialog '{question.title}'")
        print(f"ok: Ctrl+Q asks in the dialog '{question.title}'; Alt+D discards")
        press_in(question, "Alt_L", "d")
    try:
        status = program.wait(15)
    except subprocess.TimeoutExpired:
        fail("Ctrl+Q did not end the program within 18 s")
if status != 0:
    fail(f"Ctrl+Q ended the program with status {status}")
print("ok: Ctrl+Q ends it with status 0")
print("1 passed, 0 failed")
