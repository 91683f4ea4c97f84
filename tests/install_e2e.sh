#!/usr/bin/env bash
# Run by xvfb-run: installs the build into a staging folder (DESTDIR), starts
# the installed program and checks that its splash shows the About picture,
# found beside the installed program; without the pictures that spot is white.
# The installed quorvane-report finds its translations the same way.
set -u
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null || fail "install"
program=$stage/usr/bin/quorvane
[[ -x $program && -f $stage/usr/share/quorvane/Calc96.png ]] || fail "program or pictures not installed"

# quorvane-report finds the translations beside itself too.
header=$(LANGUAGE=de LC_ALL=C.UTF-8 "$stage/usr/bin/quorvane-report" --format tsv \
    "$stage/usr/share/quorvane/examples/mammography.quorvane" | head -n 1)
[[ $header == $'Datei\tKennwert\t'* ]] || fail "the installed quorvane-report is not in German: $header"
[[ -f $stage/usr/share/man/man1/quorvane-report.1.gz ]] || fail "quorvane-report's man page not installed"

# The scenario file's type, as the desktop's MIME database reads it.
update-mime-database "$stage/usr/share/mime" || fail "update-mime-database refused the scenario type"
grep -qx 'application/x-quorvane-scenario:\*\.quorvane' "$stage/usr/share/mime/globs" ||
    fail "no *.quorvane glob in the MIME database: $(cat "$stage/usr/share/mime/globs")"
grep -qx 'application/x-quorvane-scenario application/json' "$stage/usr/share/mime/subclasses" ||
    fail "the scenario type is not JSON to the MIME database"

# Gray level (0-255) of the splash at a spot on the calculator picture's body.
splash_gray_level() {
    "$program" 2>/dev/null &
    local pid=$! splash=
    for ((i = 0; i < 100; i++)); do
        splash=$(xdotool search --onlyvisible --classname '^quorvane$' 2>/dev/null | head -n 1)
        [[ -n $splash ]] && break
        sleep 0.1
    done
    sleep 0.3
    [[ -n $splash ]] && import -window "$splash" "$stage/splash.png"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [[ -n $splash ]] || fail "the installed program showed no splash"
    convert "$stage/splash.png" -crop 1x1+124+114 -colorspace Gray -format '%[fx:round(255*u)]' info:
}

with=$(splash_gray_level)
((with < 128)) || fail "the installed program did not show its picture (gray level $with)"
rm -r "$stage/usr/share/quorvane"
without=$(splash_gray_level)
((without == 255)) || fail "without pictures the spot is not white (gray level $without)"
echo "ok: the scenario type in the MIME database; quorvane-report in German; picture found after installation (gray level $with; $without without it)"
echo "1 passed, 0 failed"
