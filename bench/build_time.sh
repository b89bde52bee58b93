#!/usr/bin/env bash
# Times a clean build on eight cores, in a fresh copy of the committed sources with no compiler cache, and then ./check.
set -euo pipefail
sources=$(dirname "$(readlink -f "$0")")/..
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git -C "$sources" archive HEAD | tar -x -C "$copy"
cd "$copy"
cores=0-$(($(nproc) < 8 ? $(nproc) - 1 : 7))
export CCACHE_DISABLE=1

seconds_since() { echo "$(($(date +%s) - $1))"; }
start=$(date +%s)
taskset -c "$cores" cmake --preset release >/dev/null
taskset -c "$cores" cmake --build build -j8 >/dev/null
echo "a clean build on cores $cores: $(seconds_since "$start") s"
start=$(date +%s)
taskset -c "$cores" ./check >/dev/null
echo "./check after it: $(seconds_since "$start") s"
