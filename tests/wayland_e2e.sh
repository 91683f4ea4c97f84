#!/usr/bin/env bash
# Run by dbus-run-session: the real program on a headless Weston, driven
# through the accessibility bus. The headless compositor has no keyboard or
# pointer, so the screen-reader script does what keys and clicks do under Xvfb.
set -u
program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
XDG_RUNTIME_DIR=$(mktemp -d) # mode 0700, as Wayland wants
export XDG_RUNTIME_DIR
socket=quorvane-e2e
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "The compositor printed:" && cat "$XDG_RUNTIME_DIR/weston.log"
    echo "The program printed:" && cat "$XDG_RUNTIME_DIR/program.log"
    exit 1
}

# Runs "$@" every 0.1 s until it succeeds, at most $1 s.
wait_until() {
    local tenths=$(($1 * 10))
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

touch "$XDG_RUNTIME_DIR/program.log"
weston --backend=headless-backend.so --use-pixman --socket=$socket --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
pids+=($!)
wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "Weston did not start"

start_accessibility_bus || fail "no accessibility bus"
pids+=("$bus")

# The program draws into shared memory. Without a GPU, Qt's EGL buffer
# integration would only load Mesa's software driver, which this program's
# widgets never use; the sanitizer build reports that driver's own
# allocation as a leak once the driver is unloaded at the program's end
# (Mesa 22.3.6-1+deb12u2, where no suppression can name it).
started=$(date +%s.%N)
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
    "$program" >"$XDG_RUNTIME_DIR/program.log" 2>&1 &
pid=$!
pids+=($pid)
/usr/bin/python3 "$here/wayland_e2e.py" "$started" || fail "the steps through the accessibility bus did not pass"

# File > Quit ends the program with exit status 0.
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 5 ended || fail "File > Quit did not end the program"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "File > Quit ended the program with status $status"
echo "ok: File > Quit ended the program with status 0"
echo "1 passed, 0 failed"
