#!/usr/bin/env bash
# Renders Quorvane's windows under Xvfb into docs/*.png: the splash, the
# calculator with a result, the Description window and the open Window menu.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z "${QUORVANE_IN_XVFB:-}" ]]; then
    "$root/scripts/setup.sh"
    QUORVANE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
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

click "$calculator" 256 $((menu_height + 404))
description=$(window_named '^Description$')
sleep 0.5
import -window "$description" "$docs/description.png"
