#!/usr/bin/env bash
# Renders Quorvane's windows under Xvfb into docs/*.png: the splash, the
# calculator with a result, the Description window, the open Window menu, and
# the Details window for the colorectal table and for a clinic's percentages.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z "${QUORVANE_IN_XVFB:-}" ]]; then
    "$root/scripts/setup.sh"
    QUORVANE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1440x24" "$0" "$@"
fi

docs=$root/docs
mkdir -p "$docs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
"$root/build/bin/quorvane" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

window_named() { for _ in $(seq 50); do xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return; sleep 0.1; done; }
click() { # window x y: a click at content coordinates of the window
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.2
}

sleep 1
splash=$(xdotool search --onlyvisible --classname '^quorvane$' | head -n 1)
import -window "$splash" "$docs/splash.png"

xdotool windowfocus --sync "$splash" key space
calculator=$(window_named '^Plimmery$')
xdotool windowfocus --sync "$calculator"
menu_height=$(($(xdotool getwindowgeometry --shell "$calculator" | sed -n 's/^HEIGHT=//p') - 440))
click "$calculator" 230 $((menu_height + 147))
xdotool type --delay 20 15
xdotool key Tab && xdotool type --delay 20 15
xdotool key Tab && xdotool type --delay 20 299
xdotool key Tab && xdotool type --delay 20 9671
click "$calculator" 75 $((menu_height + 405))
import -window "$calculator" "$docs/calculator.png"

xdotool key alt+w
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$calculator")"
import -window root -crop "${WIDTH}x$((HEIGHT / 2))+$X+$Y" +repage "$docs/window-menu.png"
xdotool key Escape

# The splash's timer brings the calculator to the front 4 s after the start:
# let it pass before another window comes up.
sleep 4
click "$calculator" 256 $((menu_height + 404))
description=$(window_named '^Description$')
sleep 0.5
import -window "$description" "$docs/description.png"

# Details, tall enough to show all of it: the colorectal table, then a clinic
# where 10 % have the disorder (sensitivity 90 %, false-positive rate 9 %).
details_shot() {
    xdotool windowraise "$calculator" windowfocus --sync "$calculator" key ctrl+d
    local details
    details=$(window_named '^Details$')
    xdotool windowsize --sync "$details" 940 1390
    sleep 0.5
    import -window "$details" "$docs/$1"
}
details_shot details-colorectal.png
xdotool windowraise "$calculator" windowfocus --sync "$calculator"
click "$calculator" 441 $((menu_height + 405))
click "$calculator" 436 $((menu_height + 250))
xdotool type --delay 20 10
xdotool key Tab && xdotool type --delay 20 90
xdotool key Tab && xdotool type --delay 20 9
click "$calculator" 75 $((menu_height + 405))
details_shot details-clinic.png
