#!/usr/bin/python3
"""Start-up of Quorvane against a minimal Qt Widgets program, under an X
server (run it through xvfb-run): time from launch to the first window being
mapped, resident memory 1.5 s later (the splash, for Quorvane), and for
Quorvane the time from a key press on the splash to the calculator window
being mapped. Runs alternate
between the two programs; medians are printed."""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

RUNS = int(os.environ.get("BENCH_RUNS", "9"))


def wait_for_map(connection, deadline_s=10.0):
    """Seconds on the monotonic clock when the next top-level window is mapped."""
    end = time.monotonic() + deadline_s
    while time.monotonic() < end:
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify:
                return time.monotonic(), event.window
        time.sleep(0.0002)
    raise RuntimeError("no window was mapped")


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
    mapped, window = wait_for_map(connection)
    time.sleep(1.5)
    memory = resident_mib(process.pid)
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
    return mapped - started, memory, dismissal


def main():
    quorvane, minimal = sys.argv[1], sys.argv[2]
    connection = display.Display()
    results = {quorvane: [], minimal: []}
    for _ in range(RUNS):
        for program in (quorvane, minimal):
            results[program].append(one_run(program, connection, press_key=program == quorvane))

    def median(program, index):
        return statistics.median(run[index] for run in results[program])

    q_time, m_time = median(quorvane, 0) * 1000, median(minimal, 0) * 1000
    q_rss, m_rss = median(quorvane, 1), median(minimal, 1)
    print(f"Start-up, medians of {RUNS} alternating runs   Quorvane   minimal Qt   ratio")
    print(f"  launch to first window mapped (ms)   {q_time:9.1f}   {m_time:10.1f}   {q_time / m_time:5.2f}")
    print(f"  resident memory, first window (MiB) {q_rss:9.1f}   {m_rss:10.1f}   {q_rss / m_rss:5.2f}")
    print(f"  splash key press to calculator mapped (ms): {median(quorvane, 2) * 1000:.1f}")


main()
