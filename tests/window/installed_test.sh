#!/usr/bin/env bash
# Installs the game into a folder of its own, away from the sources and the build, and runs the window test on that copy.
# Usage: installed_test.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
# The window test runs the game as another user too.
chmod a+rx "$prefix"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
[[ -x $prefix/bin/quiverwall ]] || { echo "FAILED: nothing installed in bin/" >&2 && exit 1; }
"$(dirname "$(readlink -f "$0")")/window_test.sh" "$prefix/bin/quiverwall"
