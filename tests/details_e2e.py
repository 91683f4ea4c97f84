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

The checks of each group are in a module of its own, details_e2e_GROUP.py
(keyboard, about and german in details_e2e_keys.py, placement and moved in
details_e2e_place.py), and what they share in details_e2e_lib.py."""
from details_e2e_keys import about, german, keyboard
from details_e2e_lib import GROUP
from details_e2e_place import moved, placement
from details_e2e_reader import reader
from details_e2e_second import second

GROUPS = {"placement": placement, "moved": moved, "keyboard": keyboard, "reader": reader, "about": about, "german": german,
          "second": second}

if __name__ == "__main__":
    GROUPS[GROUP]()
