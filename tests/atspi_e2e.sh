#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session: starts the accessibility bus and the
# real program with accessibility on, then the screen-reader script (atspi_e2e.py,
# or the one named second).
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 2>/dev/null &
program=$!
/usr/bin/python3 "$here/${2:-atspi_e2e.py}"
status=$?
kill "$program" "$bus" 2>/dev/null
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
