#!/usr/bin/env bash
# Renders Quorvane's windows under Xvfb into docs/*.png: the splash, the
# calculator with a result, the Description window, the open Window menu, the
# File menu with its Examples, the Details window for the colorectal table and
# for a clinic's percentages, and the Results at Several Levels window for a
# test read in five bands.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z "${QUORVANE_IN_XVFB:-}" ]]; then
    "$root/scripts/setup.sh" run
    QUORVANE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1440x24" "$0" "$@"
fi

docs=$root/docs
mkdir -p "$docs"
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}
# Settings of its own, so that nothing a person kept (a window's place, a
# "what if" prevalence, levels) changes the pictures.
export XDG_CONFIG_HOME=$scratch/config
"$root/build/bin/quorvane" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT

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

# File > Examples, its submenu open beside the File menu.
xdotool key alt+f
sleep 0.3
xdotool key e
sleep 0.5
# The black of the empty screen beside the calculator is trimmed off.
import -window root -crop "$((WIDTH + 300))x$((HEIGHT * 3 / 5))+$X+$Y" png:- |
    convert - -bordercolor black -border 1 -trim +repage "$docs/file-menu.png"
xdotool key Escape Escape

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
    # At the screen's left edge: beside the calculator it would reach past
    # the screen's right edge, which the picture would cut.
    xdotool windowmove --sync "$details" 0 0 windowsize --sync "$details" 940 1390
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

# Results at Several Levels: five bands of a study opened with File > Open,
# the window as wide as it makes itself and tall enough to show all of it.
cat >"$scratch/levels.quorvane" <<'EOF'
{
    "format": "quorvane-scenario",
    "version": 2,
    "levels": [
        {"label": "< 15", "withDisorder": "30", "withoutDisorder": "2"},
        {"label": "15–34", "withDisorder": "20", "withoutDisorder": "8"},
        {"label": "35–64", "withDisorder": "15", "withoutDisorder": "20"},
        {"label": "65–94", "withDisorder": "10", "withoutDisorder": "40"},
        {"label": "≥ 95", "withDisorder": "5", "withoutDisorder": "130"}
    ]
}
EOF
# Open asks first about the clinic's unsaved percentages: they are discarded.
xdotool windowraise "$calculator" windowfocus --sync "$calculator" key ctrl+o
question=$(window_named '^Quorvane$')
xdotool windowfocus --sync "$question" key alt+d
dialog=$(window_named '^Open Scenario$')
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool type --delay 20 "$scratch/levels.quorvane"
xdotool key Return
sleep 0.5
xdotool windowraise "$calculator" windowfocus --sync "$calculator" key ctrl+l
levels=$(window_named '^Results at Several Levels$')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$levels")"
xdotool windowsize --sync "$levels" "$WIDTH" 1390
sleep 0.5
import -window "$levels" "$docs/levels.png"
# Cut the empty background below the content, keeping a margin.
read -r bottom < <(convert "$docs/levels.png" -trim -format '%[fx:page.y + h]\n' info:)
mogrify -crop "${WIDTH}x$((bottom + 12))+0+0" +repage "$docs/levels.png"
