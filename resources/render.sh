#!/usr/bin/env bash
# Renders the pictures from their SVG sources, at their own size and at twice
# that size for high-DPI screens, and the application icon. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for name in Info32 Calc96; do
    rsvg-convert --zoom 1 "$name.svg" -o "$name.png"
    rsvg-convert --zoom 2 "$name.svg" -o "$name@2x.png"
done
# The application icon at the sizes of the hicolor theme.
for size in 16 32 48 256; do
    rsvg-convert --width "$size" --height "$size" quorvane.svg -o "quorvane-$size.png"
done
