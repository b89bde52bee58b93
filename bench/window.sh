#!/usr/bin/env bash
# Measures the real game in a window of 1280 x 720 under Xvfb: start-up, frame rate, memory, and rest when minimised.
# Usage: window.sh PROGRAM PLAYTEST
playtest=$(readlink -f "$2")
source "$(dirname "$0")/../tests/window/desktop.sh"

milliseconds() { echo $(($(date +%s%N) / 1000000)); }
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
colour_at() { import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 -format '%[hex:u]' info:; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

printf 'skip-tutorial\nlobby\nset DataManager.currentStage 8\nset SaveManager.tutorialActivate false\n' |
    "$playtest" --save-dir save --now "$(date +%FT%T)" -
start_display

# Mesa writes the frame rate into a file, twice a second.
export GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR=$PWD
launched=$(milliseconds)
"$game" --save-dir save &
pid=$!
until find_window && [[ $(colour_at 640 100) != 000000* ]]; do :; done 2>/dev/null
echo "title drawn after $(($(milliseconds) - launched)) ms"
until tap 300 110 && [[ $(colour_at 810 672) == F0862E* ]]; do :; done
echo "lobby drawn after $(($(milliseconds) - launched)) ms"

tap 930 655
sleep 2
xdotool mousemove --window "$window" 900 400 mousedown 1 sleep 20 mouseup 1
awk '/^RssAnon|^VmRSS/ { printf "%s %d MB (the graphics driver included)\n", $1, $2 / 1000 }' "/proc/$pid/status"

xdotool windowunmap "$window" sleep 1
before=$(processor_ticks)
sleep 3
echo "minimised: $(($(processor_ticks) - before)) clock ticks of processor time in 3 s"
quit_game
tail -n 36 fps | sort -n | awk '{ rates[NR] = $1 } END { printf "battle: median %.1f, lowest %.1f frames a second\n", rates[int(NR / 2)], rates[1] }'
