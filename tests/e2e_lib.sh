# What the end-to-end scripts share: waiting, and the program they started ($pid).

# The program's windows that are shown.
visible_windows() { xdotool search --onlyvisible --classname '^quorvane$' 2>/dev/null; }

# Runs the command given until it succeeds, for at most $1 s.
within() {
    local tenths=$(($1 * 10))
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The program's exit status once it has ended (within 5 s); 124 if it has not.
wait_for_exit() {
    for ((i = 0; i < 50; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return
        fi
        sleep 0.1
    done
    return 124
}

# Starts the accessibility bus in this session's D-Bus ($bus: its process)
# and waits up to 10 s for it.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    bus=$!
    for ((i = 0; i < 100; i++)); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && return 0
        sleep 0.1
    done
    return 1
}
