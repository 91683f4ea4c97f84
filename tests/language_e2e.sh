#!/usr/bin/env bash
# Run by xvfb-run and dbus-run-session: starts the accessibility bus and the
# real program in German (a desktop that names the language but no locale
# for numbers), then the screen-reader script.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
start_accessibility_bus
home=$(mktemp -d)
LANGUAGE=de LC_ALL=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$1" 2>/dev/null &
program=$!
/usr/bin/python3 "$here/language_e2e.py"
status=$?
kill "$program" "$bus" 2>/dev/null
rm -rf "$home"
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
