#!/usr/bin/env bash
# details_e2e.sh PROGRAM SCALE [GROUP...]
# Run by xvfb-run and dbus-run-session: the Details window of the real program
# under openbox, at the scale factor SCALE, checked through X and the
# accessibility bus by details_e2e.py, one group of checks at a time
# (placement when none is named). Each group has the program started afresh
# in a home folder of its own, so that no window place is remembered and one
# group's failure does not hide the next's. The german group runs with the
# German keyboard layout, set before the program starts so that it reads that
# keyboard map.
set -u
program=$1
scale=$2
groups=("${@:3}")
((${#groups[@]})) || groups=(placement)
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
pid=
wm=
bus=
scratch=$(mktemp -d)
errors=$scratch/errors

cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
    [[ -n "$bus" ]] && kill "$bus" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs one group of checks on the program started afresh with the keyboard
# layout $2; prints what the program printed when a check failed.
run_group() {
    local group=$1 layout=$2 status ended
    setxkbmap -layout "$layout" -option '' || fail "setxkbmap $layout"
    local home
    home=$(mktemp -d -p "$scratch")
    # In English with the decimal point, as the checks read it.
    env -u LANGUAGE LC_ALL=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_SCALE_FACTOR="$scale" QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough "$program" 2>"$errors" &
    pid=$!
    /usr/bin/python3 "$here/details_e2e.py" "$group" "$pid" "$scale"
    status=$?
    if kill "$pid" 2>/dev/null; then
        wait "$pid"
        ended="was still running"
    else
        wait "$pid"
        ended="had ended with status $?"
    fi
    pid=
    if ((status != 0)); then
        if [[ -s $errors ]]; then
            echo "FAIL: the $group checks; the program $ended and printed:"
            cat "$errors"
        else
            echo "FAIL: the $group checks; the program $ended and printed nothing"
        fi
        failed+=("$group")
    fi
}

start_accessibility_bus || fail "no accessibility bus"
openbox --sm-disable 2>/dev/null &
wm=$!
within 10 /usr/bin/python3 "$here/wm_e2e.py" wm || fail "openbox did not start"

failed=()
for group in "${groups[@]}"; do
    if [[ $group == german ]]; then
        run_group "$group" de
    else
        run_group "$group" us
    fi
done
setxkbmap -layout us -option ''

if ((${#failed[@]})); then
    echo "failed: ${failed[*]}"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
