#!/usr/bin/env bash
# Starts the real game on a display of its own and treats it as a player and a desktop would.
# Usage: window_test.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

# The game must stop with one line that holds the given words.
refuses() {
    local status=0
    timeout 60 "$game" "${@:2}" 2>refusal || status=$?
    ((status == 1)) && [[ $(wc -l <refusal) == 1 ]] && grep -q -- "$1" refusal ||
        fail "expected one line about '$1' and status 1, got status $status and: $(cat refusal)"
}

# An ImageMagick figure for a part of the window.
measure() { import -silent -window "$window" -crop "$1" -format "$2" info:; }

is_drawn() { (($(measure 1280x720+0+0 %k) > 200)); }
is_letterboxed() { [[ $(measure 640x130+0+0 '%[max]') == 0 ]] && (($(measure 640x360+0+140 %k) > 200)); }

is_asleep() {
    local before after
    before=$(cut -d' ' -f14,15 "/proc/$pid/stat")
    sleep 0.5
    after=$(cut -d' ' -f14,15 "/proc/$pid/stat")
    [[ $before == "$after" ]]
}
is_awake() { ! is_asleep; }

refuses --no-such-option --no-such-option
refuses "no display" --save-dir save

start_display
start_game
eventually "nothing was drawn" is_drawn
refuses save --save-dir save

xdotool windowsize "$window" 640 640
eventually "a square window is not letterboxed" is_letterboxed

xdotool windowunmap "$window"
eventually "a minimised game keeps working" is_asleep
xdotool windowmap "$window"
eventually "a restored game stays paused" is_awake

quit_game
