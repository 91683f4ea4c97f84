#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds
# Quorvane in build/. Does little when nothing has changed.
#   setup.sh run   what building and running needs; a new build/ is
#                  configured without the tests, and only the programs and
#                  what installing them needs are built
#   setup.sh test  (the default) adds the test tools, turns the tests on in
#                  build/ and builds everything
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-test}
lists=("$root/scripts/debian-packages.txt")
case $mode in
    run) testing=OFF targets=(--target quorvane quorvane-report compressed_documents) ;;
    test) testing=ON targets=() lists+=("$root/scripts/debian-packages-test.txt") ;;
    *) echo "usage: $0 [run|test]" >&2 && exit 2 ;;
esac

mapfile -t wanted < <(grep -hv -e '^#' -e '^$' "${lists[@]}")
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qx "$package" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]})); then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The tests, once turned on in build/, stay on: the run command then still
# builds only the programs.
cache=$root/build/CMakeCache.txt
if [[ ! -f "$cache" ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON \
        -DBUILD_TESTING=$testing
elif [[ $testing == ON ]] && ! grep -qx 'BUILD_TESTING:BOOL=ON' "$cache"; then
    cmake "$root/build" -DBUILD_TESTING=ON
fi
cmake --build "$root/build" "${targets[@]}"
