"""What the end-to-end scripts share for reading Quorvane through the
accessibility bus, as a screen reader does."""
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


def application():
    """Quorvane's node on the bus, or None while it has not registered."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quorvane":
            return app
    return None
