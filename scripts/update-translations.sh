#!/usr/bin/env bash
# Brings the translation sources in translations/ up to date with every text
# the program marks for translation (tr() and the .ui files of every
# folder of the program, quorvane-report's in cli/ and the scenario file's
# messages in scenario/). quorvane_en.ts holds only
# the English plural forms ("1 person", "2 people"). Translators then fill in
# the new entries, with Qt Linguist or by hand.
#   update-translations.sh          updates translations/*.ts
#   update-translations.sh --check  changes nothing; fails when a .ts file is
#                                   out of date or has an unfinished entry
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=/usr/lib/qt6/bin/lupdate
sources=("$root"/{core,scenario,reporting,case,app,charts,pages,document,mainwindow,windows,details,levels,compare,practice,cli})
folder=$root/translations

if [[ ${1:-} == --check ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$folder"/*.ts "$work"/
    folder=$work
fi

"$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$folder"/quorvane_{de,es,fr}.ts
"$lupdate" -silent -locations none -no-obsolete -pluralonly "${sources[@]}" -ts "$folder/quorvane_en.ts"

if [[ ${1:-} == --check ]]; then
    status=0
    for ts in "$folder"/*.ts; do
        name=$(basename "$ts")
        if ! diff -u "$root/translations/$name" "$ts"; then
            echo "$name is out of date: run scripts/update-translations.sh and translate what is new"
            status=1
        fi
        if grep -q 'type="unfinished"' "$ts"; then
            echo "$name has unfinished entries:"
            grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20
            status=1
        fi
    done
    exit $status
fi
