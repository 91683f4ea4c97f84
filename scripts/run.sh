#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvane.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" run

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Quorvane is a desktop program and needs a display: run this command in a graphical session." >&2
    exit 1
fi
exec "$root/build/bin/quorvane"
