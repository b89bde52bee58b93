# What the window tests share: a scratch folder, a display of their own, and the game, which is their first argument.
set -euo pipefail
game=$(readlink -f "$1")
scratch=$(mktemp -d)
cd "$scratch"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Tries a command for up to `patience` seconds.
eventually() {
    local deadline=$((SECONDS + ${patience:-60}))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quiverwall$'); }

start_display() {
    Xvfb -displayfd 3 -screen 0 1400x900x24 -noreset 3>display 2>/dev/null &
    eventually "no X server" test -s display
    export DISPLAY=":$(cat display)"
}

start_game() {
    "$game" --save-dir save &
    pid=$!
    eventually "no window" find_window
}

quit_game() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not quit in order: status $?"
}
