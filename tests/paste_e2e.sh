#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session, so that no other program has ever
# copied anything on this server: starts the accessibility bus, then the
# paste script, which starts the program.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
start_accessibility_bus
/usr/bin/python3 "$here/paste_e2e.py" "$1"
status=$?
kill "$bus" 2>/dev/null
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
