# What the window tests share: a scratch folder, a display of their own, and the game, which is their first argument.
# With WINDOW_MANAGER=openbox the display has that window manager; without it, it has none.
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
    if [[ -n ${WINDOW_MANAGER:-} ]]; then
        $WINDOW_MANAGER --startup "touch $PWD/managed" >/dev/null 2>&1 &
        eventually "the window manager did not start" test -e managed
    fi
}

start_game() {
    "$game" --save-dir save &
    pid=$!
    eventually "no window" find_window
}

# The window's size and place on the screen, as the X server has them: WIDTH, HEIGHT, X and Y.
measure_window() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Where the game's 16:9 picture lies in the window, as the game's own letterboxing puts it: VIEW_X, VIEW_Y, VIEW_W, VIEW_H.
measure_view() {
    measure_window
    VIEW_W=$((WIDTH < HEIGHT * 16 / 9 ? WIDTH : HEIGHT * 16 / 9))
    VIEW_H=$((HEIGHT < WIDTH * 9 / 16 ? HEIGHT : WIDTH * 9 / 16))
    VIEW_X=$(((WIDTH - VIEW_W) / 2))
    VIEW_Y=$(((HEIGHT - VIEW_H) / 2))
}

# A point of the picture, given in thousandths of its width and height, in the window's pixels.
view_x() { echo $((VIEW_X + VIEW_W * $1 / 1000)); }
view_y() { echo $((VIEW_Y + VIEW_H * $1 / 1000)); }

quit_game() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not quit in order: status $?"
}
