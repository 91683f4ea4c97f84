#!/usr/bin/env bash
# nodisplay_e2e.sh PROGRAM
# Started without a display (none set, or one that cannot be reached), the
# program says so in one sentence, in the desktop's language, and ends with
# status 1 instead of aborting.
set -u
program=$1
failed=0

check() {
    local what=$1 language=$2 expected=$3 output status
    shift 3
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$language" LC_ALL=C.UTF-8 "$@" \
        "$program" 2>&1)
    status=$?
    if [[ $status -eq 1 && $(wc -l <<<"$output") -eq 1 && $output == *"$expected"* ]]; then
        echo "ok: $what: status 1, \"$output\""
    else
        echo "FAIL: $what: status $status, printed:"
        echo "$output"
        failed=1
    fi
}

# xvfb-run -a in the tests beside this one starts servers from :99 upwards, so
# take a display number far above theirs that no server listens on.
unused_display=4242
while [[ -e /tmp/.X11-unix/X$unused_display || -e /tmp/.X$unused_display-lock ]]; do
    unused_display=$((unused_display + 1))
done

check "no display set" en "quorvane: there is no display to open the windows on"
check "a display that cannot be reached" en "no display" DISPLAY=:$unused_display
check "no display set, in German" de "keinen Bildschirm"
check "no display set, in French" fr "aucun écran"
check "no display set, in Spanish" es "ninguna pantalla"
exit $failed
