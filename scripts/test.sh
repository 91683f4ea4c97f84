#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: first in a
# Clang build with AddressSanitizer, UndefinedBehaviorSanitizer and the
# fuzzer (build-asan/), then in the plain build (build/), whose CTest summary
# ends the output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" test

if [[ ! -f "$root/build-asan/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 -DQUORVANE_WERROR=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON
fi
cmake --build "$root/build-asan"
echo "Sanitizer build:"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)"

echo "Plain build:"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
