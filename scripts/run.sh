#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvane.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
echo "Built. The calculator window comes next; for now there is nothing to start."
