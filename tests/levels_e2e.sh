#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session: starts the accessibility bus and
# openbox, then the levels script, which starts the program.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
start_accessibility_bus
openbox >/dev/null 2>&1 &
wm=$!
/usr/bin/python3 "$here/levels_e2e.py" "$1"
status=$?
kill "$bus" "$wm" 2>/dev/null
exit $status
