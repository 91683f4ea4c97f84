#!/usr/bin/env bash
# Installs what is missing, builds, and prints the benchmarks: Quorvane's
# start-up against a minimal Qt Widgets program under Xvfb, then Calculate,
# then an update of the Details window and of the levels window, then quorvane-report against a bare
# QtCore program and on a batch of 1,000 files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/startup.py" "$root/build/bin/quorvane" "$root/build/bin/minimal_qt"
echo
"$root/build/bin/calculate_bench" --benchmark_min_time=0.2
"$root/build/bin/details_bench" --benchmark_min_time=0.2 2>/dev/null
echo
"$root/bench/report_cli.py" "$root/build/bin/quorvane-report" "$root/build/bin/minimal_core" \
    "$root/build/share/quorvane/examples/colorectal-cancer.quorvane"
