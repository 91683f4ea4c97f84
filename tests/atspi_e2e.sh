#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session: starts the accessibility bus and the
# real program with accessibility on, then the screen-reader script.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 2>/dev/null &
program=$!
/usr/bin/python3 "$here/atspi_e2e.py"
status=$?
kill "$program" "$bus" 2>/dev/null
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
