#!/usr/bin/python3
"""What wm_e2e.sh asks of the X server and of the accessibility bus.

  state WINDOW          prints "normal" (mapped, neither iconic nor hidden),
                        "iconic" or "unmapped"
  above UPPER LOWER     exits 0 if UPPER is higher than LOWER in the stacking
                        order of the root's children (no window manager)
  watch                 prints "ready", then one line per map, unmap or
                        configure (restack) of a root child: "map WINDOW"
  text WINDOW NAME PATTERN
                        waits up to 5 s for the field NAME of the window
                        titled WINDOW to hold a text that matches the shell
                        pattern PATTERN; prints the text it holds
  choose WINDOW ITEM    chooses the enabled menu item ITEM in the menu bar
                        of the window titled WINDOW
  wm                    exits 0 if a window manager runs
"""
import fnmatch
import sys
import time

from Xlib import X, Xatom, display

NORMAL_STATE, ICONIC_STATE = 1, 3


def window_state(connection, window_id):
    window = connection.create_resource_object("window", window_id)
    wm_state = window.get_full_property(connection.intern_atom("WM_STATE"), X.AnyPropertyType)
    net_state = window.get_full_property(connection.intern_atom("_NET_WM_STATE"), Xatom.ATOM)
    hidden = net_state is not None and connection.intern_atom("_NET_WM_STATE_HIDDEN") in net_state.value
    if (wm_state is not None and wm_state.value[0] == ICONIC_STATE) or hidden:
        return "iconic"
    normal = wm_state is None or wm_state.value[0] == NORMAL_STATE  # no window manager: no WM_STATE
    if window.get_attributes().map_state != X.IsViewable or not normal:
        return "unmapped"
    return "normal"


def state(window_id):
    print(window_state(display.Display(), int(window_id)))


def above(upper, lower):
    children = [w.id for w in display.Display().screen().root.query_tree().children]
    sys.exit(0 if children.index(int(upper)) > children.index(int(lower)) else 1)


def watch():
    connection = display.Display()
    connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    print("ready", flush=True)
    names = {X.MapNotify: "map", X.UnmapNotify: "unmap", X.ConfigureNotify: "configure"}
    while True:
        event = connection.next_event()
        if event.type in names:
            print(names[event.type], event.window.id, flush=True)


def wait_for_descendant(title, test):
    """The first node of the window titled title that passes test, once
    there is one (within 5 s)."""
    import pyatspi

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "quorvane":
                frame = pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == title)
                return frame and pyatspi.findDescendant(frame, test)
        return None

    deadline = time.time() + 5
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"not found in the window {title}")


def text(title, name, pattern):
    field = wait_for_descendant(title, lambda n: n.name == name).queryText()
    deadline = time.time() + 5
    held = field.getText(0, -1)
    while not fnmatch.fnmatchcase(held, pattern) and time.time() < deadline:
        time.sleep(0.1)
        held = field.getText(0, -1)
    print(held)
    sys.exit(0 if fnmatch.fnmatchcase(held, pattern) else 1)


def choose(title, item):
    import pyatspi

    wait_for_descendant(title, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == item and
                        n.getState().contains(pyatspi.STATE_ENABLED)).queryAction().doAction(0)


def wm():
    connection = display.Display()
    check = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
    found = connection.screen().root.get_full_property(check, Xatom.WINDOW)
    sys.exit(0 if found is not None else 1)


if __name__ == "__main__":
    commands = {"state": state, "above": above, "watch": watch, "text": text, "choose": choose, "wm": wm}
    commands[sys.argv[1]](*sys.argv[2:])
