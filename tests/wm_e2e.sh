#!/usr/bin/env bash
# The real program under Xvfb (run by xvfb-run and dbus-run-session), first
# without a window manager, then with openbox: a message box opened during the
# splash stays above the calculator when the splash timer fires; dead keys and
# Compose pass the fields' key filters; Alt+F4 closes the About box only; the
# program's commands bring back its minimised windows. Field texts are read
# through the accessibility bus.
set -u
program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/e2e_lib.sh"
pid=
watcher=
wm=
bus=
errors=$(mktemp)
events=$(mktemp)

cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    [[ -n "$watcher" ]] && kill "$watcher" 2>/dev/null
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
    [[ -n "$bus" ]] && kill "$bus" 2>/dev/null
    rm -f "$errors" "$events"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [[ -n "$pid" ]]; then
        if kill "$pid" 2>/dev/null; then
            echo "The program was still running; it printed:"
        else
            wait "$pid"
            echo "The program had ended with status $?; it printed:"
        fi
        cat "$errors"
    fi
    pid=
    exit 1
}

helper() { /usr/bin/python3 "$here/wm_e2e.py" "$@"; }

# xdotool, waiting (at most 10 s) until the window manager has done it.
in_sync() { timeout 10 xdotool "$1" --sync "${@:2}" || fail "xdotool $1 --sync $2 failed or timed out"; }

# Prints the first visible window that xdotool search finds with these
# arguments, once there is one (within $1 s).
wait_for_window() {
    local seconds=$1
    shift
    within "$seconds" xdotool search --onlyvisible "$@" || return 1
    xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1
}

is_state() { [[ $(helper state "$2") == "$1" ]]; }
is_visible() { visible_windows | grep -qx "$1"; }
not_visible() { ! is_visible "$1"; }
is_visible_besides() { visible_windows | grep -vqx "$1"; }

# Starts the program, with these environment settings.
start() {
    env "$@" "$program" 2>"$errors" &
    pid=$!
    splash=$(wait_for_window 10 --classname '^quorvane$') || fail "no splash"
}
accessible=QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Ends a try that came too late to meet the splash's timer.
stop() {
    kill "$pid" $watcher
    wait "$pid"
    pid=
    watcher=
}

dismiss_splash() {
    in_sync windowfocus "$splash"
    xdotool key Escape
    calculator=$(wait_for_window 3 --name '^Plimmery$') || fail "Escape on the splash did not bring up the calculator"
}

# The splash's timer brings up the calculator 4 s after the start, even after
# the splash was dismissed, and hides the About box if it is shown. A run that
# opens the About box again waits for the timer first, instead.
wait_for_splash_timer() {
    calculator=$(wait_for_window 10 --name '^Plimmery$') || fail "the splash's timer did not bring up the calculator"
    within 3 not_visible "$splash" || fail "the splash's timer did not hide the splash"
}

# A click in the calculator's content, which lies under the menu bar.
# (getwindowgeometry's position counts a window manager's title bar twice;
# mousemove --window is right.)
click_content() {
    eval "$(xdotool getwindowgeometry --shell "$calculator")"
    xdotool mousemove --window "$calculator" "$1" $((HEIGHT - 440 + $2)) click 1
}

# A menu item chosen in the window $1, made active first as the program
# routes the command to the active window.
choose() {
    in_sync windowactivate "$1"
    helper choose "$(xdotool getwindowname "$1")" "$2" || fail "no menu item $2"
}

# As a person types it: Alt held, F4 a moment later.
alt_f4() {
    xdotool keydown alt
    sleep 0.3
    xdotool key F4
    xdotool keyup alt
}

quit() {
    /usr/bin/python3 "$here/wm_close.py" "$calculator"
    wait_for_exit
    local status=$?
    [[ $status -eq 0 ]] || fail "closing the calculator ended with status $status"
    pid=
}

start_accessibility_bus || fail "no accessibility bus"

# --- Without a window manager ---

# A message box opened during the splash: when the splash timer brings the
# calculator forward, the box stays above it and keeps the keyboard. Every
# map and restack of a top-level window is logged from the start, so the
# timer's raise of the calculator is seen even if it comes early. A slow
# machine may need more than one try to open the box within the 4 s.
for try in 1 2 3 4 5; do
    /usr/bin/python3 "$here/wm_e2e.py" watch >"$events" &
    watcher=$!
    within 5 grep -q ready "$events" || fail "no X event watcher"
    started=$(date +%s%N)
    start
    dismiss_splash
    click_content 75 405 # Calculate, with every field empty
    within 3 is_visible_besides "$calculator" || fail "Calculate with empty fields showed no message box"
    box=$(visible_windows | grep -vx "$calculator")
    elapsed=$((($(date +%s%N) - started) / 1000000))
    ((elapsed < 4000)) && break
    echo "try $try: the message box came $elapsed ms after the start, too late to meet the splash timer"
    stop
done
((elapsed < 4000)) || fail "the message box never came before the splash timer"
# shellcheck disable=SC2016 # an awk program
raised_after_box='$1 == "map" && $2 == box { shown = 1 } shown && $1 == "configure" && $2 == calculator { raised = 1 }
    END { exit !raised }'
within 10 awk -v box="$box" -v calculator="$calculator" "$raised_after_box" "$events" ||
    fail "the splash timer did not bring the calculator forward"
within 2 helper above "$box" "$calculator" || fail "the calculator covers its message box after the splash timer fired"
xdotool key Return
within 2 not_visible "$box" || fail "Return did not close the message box"
quit
kill "$watcher"
watcher=
echo "ok: a message box opened $elapsed ms after the start stays above the calculator and takes Return"

# Dead keys and Compose: what the input method composes passes the same
# filters as typed keys. Keys are typed in the United States International
# layout with Compose on Right Alt, set before the program starts: if xdotool
# had to map a key for a dead key itself, it would unmap it again before the
# program read the keyboard map. The Description text, which takes any text,
# shows that the keys really compose.
setxkbmap -layout us -variant intl -option compose:ralt || fail "setxkbmap"
start $accessible
wait_for_splash_timer
while IFS='|' read -r x y name keys; do
    click_content "$x" "$y"
    # shellcheck disable=SC2086 # one word per key
    xdotool key 1 $keys 2
    held=$(helper text Plimmery "$name" 12) || fail "'1 $keys 2' in '$name' gave '$held', not '12'"
    echo "ok: '1 $keys 2' in '$name' gives 12"
done <<'CASES'
236|147|Disorder present, test positive|dead_circumflex a
437|250|Percent prevalence in population|dead_acute e
437|280|If person has disorder, percent with positive test|Multi_key minus minus period
CASES
click_content 256 404 # the information icon
description=$(wait_for_window 3 --name '^Description$') || fail "the information icon opened no Description window"
in_sync windowfocus "$description"
eval "$(xdotool getwindowgeometry --shell "$description")"
xdotool mousemove --window "$description" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
xdotool key ctrl+Home dead_circumflex a
held=$(helper text Description "Description text" 'âQuorvane*') ||
    fail "dead_circumflex a in the Description text gave '${held:0:20}...', not 'âQuorvane...'"
echo "ok: dead_circumflex a composes â in the Description text"
quit
setxkbmap -layout us -option ''

# --- With a window manager ---

openbox --sm-disable 2>/dev/null &
wm=$!
within 10 helper wm || fail "openbox did not start"

# Alt+F4 on the splash closes it; the calculator comes as after any way of
# closing the splash, and the program goes on. Should the splash's timer
# fire between Alt and F4, F4 would close the calculator: such a late try is
# made again.
for try in 1 2 3; do
    started=$(date +%s%N)
    start
    in_sync windowactivate "$splash"
    alt_f4
    elapsed=$((($(date +%s%N) - started) / 1000000))
    ((elapsed < 3500)) && break
    echo "try $try: F4 came $elapsed ms after the start, too close to the splash timer"
    stop
done
((elapsed < 3500)) || fail "F4 never came well before the splash timer"
calculator=$(wait_for_window 3 --name '^Plimmery$') || fail "Alt+F4 on the splash did not bring up the calculator"
kill -0 "$pid" 2>/dev/null || fail "Alt+F4 on the splash ended the program"
[[ $(visible_windows) == "$calculator" ]] || fail "the splash is still shown after Alt+F4"
quit
echo "ok: Alt+F4 closes the splash; the calculator comes up"

# Minimised windows come back through the program's own commands.
minimise() {
    in_sync windowminimize "$1"
    within 3 is_state iconic "$1" || fail "$2 could not be minimised: $(helper state "$1")"
}
restored() { within 3 is_state normal "$1" || fail "$2: $(helper state "$1")"; }
# The About box is the splash, hidden by its timer and shown again.
show_about_box_from() {
    choose "$1" "About Quorvane"
    within 3 is_visible "$splash" || fail "Window > About Quorvane showed no About box"
}
dismiss_about_box() {
    in_sync windowactivate "$splash"
    xdotool key space
    within 3 not_visible "$splash" || fail "a key did not dismiss the About box"
}

start $accessible
wait_for_splash_timer
click_content 256 404
description=$(wait_for_window 3 --name '^Description$') || fail "the information icon opened no Description window"
minimise "$description" "the Description window"
in_sync windowactivate "$calculator"
click_content 256 404
restored "$description" "the information icon left the minimised Description window"
minimise "$description" "the Description window"
choose "$calculator" Description
restored "$description" "Window > Description left the minimised Description window"
echo "ok: the information icon and Window > Description restore the minimised Description window"

minimise "$calculator" "the calculator"
choose "$description" Control
restored "$calculator" "Window > Control left the minimised calculator"
minimise "$calculator" "the calculator"
show_about_box_from "$description"
dismiss_about_box
restored "$calculator" "dismissing the About box left the minimised calculator"
echo "ok: Window > Control and dismissing the About box restore the minimised calculator"

# From the Description window: the focus then returns there, not to the
# calculator, whose activation would hide the box.
show_about_box_from "$description"
minimise "$splash" "the About box"
choose "$description" "About Quorvane"
restored "$splash" "Window > About Quorvane left the minimised About box"
dismiss_about_box
echo "ok: Window > About Quorvane restores the minimised About box"

# Alt+F4 on the About box opened later closes the box, not the calculator.
in_sync windowactivate "$calculator"
click_content 437 250
xdotool type 0.3
held=$(helper text Plimmery "Percent prevalence in population" 0.3) || fail "typing 0.3 gave '$held'"
show_about_box_from "$calculator"
in_sync windowactivate "$splash"
alt_f4
within 3 not_visible "$splash" || fail "Alt+F4 did not close the About box"
held=$(helper text Plimmery "Percent prevalence in population" 0.3) ||
    fail "after Alt+F4 on the About box the prevalence field holds '$held', not 0.3"
kill -0 "$pid" 2>/dev/null || fail "Alt+F4 on the About box ended the program"
echo "ok: Alt+F4 closes the About box; the calculator keeps its 0.3"
quit
echo "1 passed, 0 failed"
