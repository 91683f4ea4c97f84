"""What the end-to-end scripts share for reading Quorvane through the
accessibility bus, as a screen reader does."""
import os
import sys
import time

import pyatspi


def wait_for(what, find, seconds=10):
    """The first value of find() that is not None; fails after seconds."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} not found")


def descendant(node, test):
    return pyatspi.findDescendant(node, test, True)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def active_window(app):
    """The application's window that is active, or None."""
    return descendant(app, lambda n: n.getState().contains(pyatspi.STATE_ACTIVE))


def start_program(command, home, press_escape):
    """The program started afresh in home with the accessibility bus on,
    its splash dismissed: the running Program and its node on the bus."""
    from e2e_program import Program
    program = Program(command, dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                    LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    app = program.wait_for("the program on the accessibility bus", application, 20)
    program.wait_for("the splash", lambda: active_window(app) is not None)
    press_escape()
    return program, app


def application():
    """Quorvane's node on the bus, or None while it has not registered."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quorvane":
            return app
    return None
