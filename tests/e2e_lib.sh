# What the end-to-end scripts share about the program they started ($pid).

# The program's windows that are shown.
visible_windows() { xdotool search --onlyvisible --classname '^quorvane$' 2>/dev/null; }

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
