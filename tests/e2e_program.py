"""What the Python end-to-end scripts that start the program themselves
share: the running program, waiting for what it shows, and keys pressed
through XTEST."""
import signal
import subprocess
import sys
import tempfile
import time
from typing import NamedTuple

from Xlib import X, XK
from Xlib.ext import xtest


class Program:
    """The real program, started with the environment given; what it prints
    on standard error is shown when a check fails."""

    def __init__(self, command, env):
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, stderr=self.errors, env=env)
        self.doing = "starting"  # what the script is doing, for the failure's message

    def fail(self, message):
        print(f"FAIL: {message}")
        status = self.process.poll()
        if status is None:
            self.process.kill()
        else:
            ending = f"signal {signal.Signals(-status).name}" if status < 0 else f"status {status}"
            print(f"The program ended with {ending} during {self.doing}; it printed:")
            self.errors.seek(0)
            sys.stdout.write(self.errors.read().decode(errors="replace"))
        sys.exit(1)

    def wait_for(self, what, find, seconds=10, now=None):
        """The first true value of find(); fails at once when the program
        ends. On a time-out, now() tells what there is instead."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.process.poll() is not None:
                self.fail(f"the program ended while waiting for {what}")
            try:
                found = find()
            except Exception:  # the program may end during a call over the bus
                found = None
            if found:
                return found
            time.sleep(0.05)
        self.fail(f"{what} not seen within {seconds} s" + (f" (it is '{now()}')" if now else ""))


class Rect(NamedTuple):
    """A rectangle in screen pixels, as X gives it."""
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def overlaps(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom

    def inside(self, other):
        return self.x >= other.x and self.y >= other.y and self.right <= other.right and self.bottom <= other.bottom

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def keys(server, *names):
    """Presses the keys in order and releases them in reverse: a chord."""
    codes = [server.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    for code in codes:
        xtest.fake_input(server, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(server, X.KeyRelease, code)
    server.sync()
