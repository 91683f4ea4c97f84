#!/usr/bin/env bash
# The real program under Xvfb (run by xvfb-run): the splash comes first and
# alone; a key or 4 s bring up the calculator; Ctrl+Q and the window
# manager's close both end the program with exit status 0.
set -u
program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
pid=
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
    echo "FAIL: $*"
    if [[ -n "$pid" ]] && ! kill "$pid" 2>/dev/null; then
        wait "$pid"
        echo "The program had ended with status $?; it printed:"
        cat "$errors"
    fi
    exit 1
}

# Prints the first visible window that xdotool search finds with these
# arguments, once there is one (within $1 s).
wait_for_window() {
    local tenths=$(($1 * 10)) window
    shift
    for ((i = 0; i < tenths; i++)); do
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1)
        [[ -n "$window" ]] && echo "$window" && return 0
        sleep 0.1
    done
    return 1
}

start() {
    "$program" --some-argument 2>"$errors" &
    pid=$!
    splash=$(wait_for_window 10 --classname '^quorvane$') || fail "no splash"
}

# A key on the splash brings up the calculator at once.
dismiss_splash_with() {
    xdotool windowfocus --sync "$splash"
    xdotool key "$1"
    calculator=$(wait_for_window 2 --name "^Plimmery$") || fail "$1 did not bring up the calculator"
}

quit_with_ctrl_q_in() {
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+q
    wait_for_exit
    local status=$?
    [[ $status -eq 0 ]] || fail "Ctrl+Q ended with status $status"
}

start
[[ $(visible_windows | wc -l) -eq 1 ]] || fail "the splash is not the only window"
dismiss_splash_with a
[[ $(visible_windows) == "$calculator" ]] || fail "the splash is still shown"
quit_with_ctrl_q_in "$calculator"
echo "ok: splash, key, calculator, Ctrl+Q"

# Ctrl+Q quits from the Description window too, opened by the information icon.
start
dismiss_splash_with Escape
eval "$(xdotool getwindowgeometry --shell "$calculator")"
xdotool mousemove $((X + 256)) $((Y + HEIGHT - 440 + 404)) click 1
description=$(wait_for_window 2 --name "^Description$") || fail "the information icon opened no Description window"
quit_with_ctrl_q_in "$description"
echo "ok: information icon, Description window, Ctrl+Q"

# Untouched, the splash stays about 4 s (the upper bound leaves room for a
# loaded machine); closing the calculator quits with 0.
start
started=$(date +%s%N)
calculator=$(wait_for_window 8 --name "^Plimmery$") || fail "the calculator did not come after the splash"
elapsed=$((($(date +%s%N) - started) / 1000000))
((elapsed >= 3500 && elapsed <= 7000)) || fail "the splash lasted $elapsed ms"
/usr/bin/python3 "$here/wm_close.py" "$calculator"
wait_for_exit
status=$?
[[ $status -eq 0 ]] || fail "closing the calculator ended with status $status"
echo "ok: splash for $elapsed ms, close button ends with 0"
echo "1 passed, 0 failed"
