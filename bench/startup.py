#!/usr/bin/python3
"""Start-up of Quorvane against a minimal Qt Widgets program, under an X
server (run it through xvfb-run): time from launch to the first window being
mapped, and to that window first showing something other than a plain
background (its first drawn content), with the processor time the program
had used by then, which depends less on other load on the machine; resident
memory 1.5 s later (the splash, for Quorvane); and for Quorvane the time from
a key press on the splash to the calculator window being mapped. Runs
alternate between the two programs; medians are printed.

First content is seen through the X DAMAGE extension: every top-level window
the program creates is watched from its creation, and each time the one that
was mapped first is drawn into, its pixels are read back; the first time they
are not all of one colour is the moment of first content. Events read in one
batch get one time, so a map and a drawing that follow within the time this
script takes to wake up are reported as simultaneous."""
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

RUNS = int(os.environ.get("BENCH_RUNS", "9"))


def next_events(connection, end):
    """The events waiting on the connection, waiting for some until end;
    with the monotonic time at which they were seen."""
    while not connection.pending_events():
        remaining = end - time.monotonic()
        if remaining <= 0:
            raise RuntimeError("the program showed no window in time")
        select.select([connection.fileno()], [], [], remaining)
    seen = time.monotonic()
    events = []
    while connection.pending_events():
        events.append(connection.next_event())
    return seen, events


def wait_for_map(connection, deadline_s=10.0):
    """Seconds on the monotonic clock when the next top-level window is mapped."""
    end = time.monotonic() + deadline_s
    while True:
        seen, events = next_events(connection, end)
        for event in events:
            if event.type == X.MapNotify:
                return seen, event.window


def has_content(window):
    """Whether the window shows anything but one plain colour."""
    geometry = window.get_geometry()
    pixels = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
    return pixels != pixels[:4] * (len(pixels) // 4)


def wait_for_first_content(connection, deadline_s=10.0):
    """Monotonic times of the first top-level window's map and first content,
    and that window. Expects SubstructureNotify on the root window."""
    end = time.monotonic() + deadline_s
    damage_notify = connection.extension_event.DamageNotify
    mapped = window = None
    while True:
        seen, events = next_events(connection, end)
        for event in events:
            if event.type == X.CreateNotify:
                # Watched from creation, so that no drawing is missed.
                event.window.damage_create(damage.DamageReportNonEmpty)
            elif event.type == X.MapNotify and window is None:
                mapped, window = seen, event.window
                if has_content(window):
                    return mapped, seen, window
            elif event.type == damage_notify and window is not None and event.drawable == window:
                # Emptied before reading, so that later drawing is reported again.
                connection.damage_subtract(event.damage)
                if has_content(window):
                    return mapped, seen, window


def cpu_ms(pid):
    """Processor time used so far by all the process's threads."""
    total = 0
    for thread in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{thread}/schedstat") as schedstat:
            total += int(schedstat.read().split()[0])
    return total / 1e6


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_run(program, connection, press_key):
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    started = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped, content, window = wait_for_first_content(connection)
    cpu = cpu_ms(process.pid)
    time.sleep(1.5)
    memory = resident_mib(process.pid)
    connection.sync()
    while connection.pending_events():
        connection.next_event()
    dismissal = None
    if press_key:
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        keycode = connection.keysym_to_keycode(XK.string_to_keysym("space"))
        connection.sync()
        pressed = time.monotonic()
        xtest.fake_input(connection, X.KeyPress, keycode)
        xtest.fake_input(connection, X.KeyRelease, keycode)
        connection.flush()
        calculator_mapped, _ = wait_for_map(connection)
        dismissal = calculator_mapped - pressed
    process.terminate()
    process.wait()
    root.change_attributes(event_mask=X.NoEventMask)
    connection.sync()
    while connection.pending_events():
        connection.next_event()
    return mapped - started, content - started, memory, dismissal, cpu


def main():
    quorvane, minimal = sys.argv[1], sys.argv[2]
    connection = display.Display()
    connection.damage_query_version()
    load_before = os.getloadavg()[0]
    results = {quorvane: [], minimal: []}
    for _ in range(RUNS):
        for program in (quorvane, minimal):
            results[program].append(one_run(program, connection, press_key=program == quorvane))

    def median(program, index):
        return statistics.median(run[index] for run in results[program])

    print(f"Start-up, medians of {RUNS} alternating runs   Quorvane   minimal Qt   ratio")
    for index, label, scale in (
        (0, "launch to first window mapped (ms)  ", 1000),
        (1, "launch to first content (ms)        ", 1000),
        (4, "processor time to first content (ms)", 1),
        (2, "resident memory, first window (MiB)", 1),
    ):
        q, m = median(quorvane, index) * scale, median(minimal, index) * scale
        print(f"  {label} {q:9.1f}   {m:10.1f}   {q / m:5.2f}")
    print(f"  splash key press to calculator mapped (ms): {median(quorvane, 3) * 1000:.1f}")
    print(f"  load average (1 min) before and after: {load_before:.1f}, {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")


main()
