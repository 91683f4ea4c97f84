#!/usr/bin/env bash
# openbox_e2e.sh SCRIPT PROGRAM [ARGUMENT...]
# Run by xvfb-run and dbus-run-session: starts the accessibility bus and
# openbox, then the Python script with the program and the arguments given;
# the script starts the program itself.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
start_accessibility_bus
openbox >/dev/null 2>&1 &
wm=$!
/usr/bin/python3 "$here/$1" "${@:2}"
status=$?
kill "$bus" "$wm" 2>/dev/null
exit $status
