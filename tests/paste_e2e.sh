#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session, so that no other program has ever
# copied anything on this server: starts the accessibility bus, then the
# paste script, which starts the program.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
done
/usr/bin/python3 "$here/paste_e2e.py" "$1"
status=$?
kill "$bus" 2>/dev/null
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
