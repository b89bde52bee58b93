#!/usr/bin/env bash
# Measures the real game in a window of 1280 x 720 under Xvfb: start-up, frame rate, memory, and rest when minimised.
# Usage: window.sh PROGRAM PLAYTEST [LARGE_ALLOCATIONS_LIBRARY]
playtest=$(readlink -f "$2")
preload=$(readlink -f "${3:-$(dirname "$1")/bench/large_allocations.so}")
source "$(dirname "$0")/../tests/window/desktop.sh"

milliseconds() { echo $(($(date +%s%N) / 1000000)); }
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
colour_at() { import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 -format '%[hex:u]' info:; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
megabytes() { awk -v field="$2:" '$1 == field { printf "%d", $2 / 1000 }' "/proc/$1/status"; }
# The game's own notes, in milliseconds from the launch: see Milestones.
after_launch() { awk -v what="$1" -v launched="$launched" '$1 == "milestone" && $2 == what { printf "%d", $3 - launched; exit }' game.log; }
last_count() { awk -v what="$1" '$1 == "count" && $2 == what { amount = $3 } END { printf "%d", amount / 1000000 }' game.log; }

printf 'skip-tutorial\nlobby\nset DataManager.currentStage 8\nset SaveManager.tutorialActivate false\n' |
    "$playtest" --save-dir save --now "$(date +%FT%T)" -
cp -r save save-copy
start_display

# Mesa writes the frame rate into a file, twice a second.
export GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR=$PWD
launched=$(milliseconds)
QUIVERWALL_MILESTONES=1 QUIVERWALL_LARGE_ALLOCATIONS=$PWD/large.log LD_PRELOAD=$preload "$game" --save-dir save 2>game.log &
pid=$!
until find_window && [[ $(colour_at 640 100) != 000000* ]]; do :; done 2>/dev/null
polled_title=$(($(milliseconds) - launched))
until tap 300 110 && [[ $(colour_at 810 672) == F0862E* ]]; do :; done
polled_lobby=$(($(milliseconds) - launched))
echo "title shown after $(after_launch scene-0-shown) ms (drawn in the window after $polled_title ms)"
echo "lobby shown after $(after_launch scene-1-shown) ms, tapping at once (drawn in the window after $polled_lobby ms)"
echo "  main() began after $(after_launch main) ms, the window was open after $(after_launch window-open) ms, the lobby could be entered after $(after_launch scene-1-ready) ms"

tap 930 655
sleep 2
battle_began=$(milliseconds)
xdotool mousemove --window "$window" 900 400 mousedown 1 sleep 20 mouseup 1
battle_ended=$(milliseconds)
resident=$(megabytes "$pid" VmRSS)
textures=$(last_count texture-bytes)
echo "all the art was warmed up after $(after_launch art-warmed-up) ms"
echo "resident memory in a battle: $resident MB, the graphics driver included"
echo "  of which pictures handed to the driver: $textures MB; the rest, $((resident - textures)) MB, still counts the driver's own code and buffers"
echo "  held by the game: decoded sounds $(last_count sound-bytes) MB, painted glyphs $(last_count glyph-bytes) MB"
# Lines of SIZE TIME LIBRARY, from the library that the game was started with.
touch large.log
echo "blocks of 1 MiB or more asked for in 20 s of battle, by the library that asked: $(awk -v from="$battle_began" \
    -v to="$battle_ended" '$2 >= from && $2 <= to { count[$3]++; bytes[$3] += $1; any = 1 }
        END { for (name in count) printf "%s %d (%d MB) ", name, count[name], bytes[name] / 1000000; if (!any) printf "none" }' \
    large.log); in all, from the launch on: $(wc -l <large.log)"

xdotool windowunmap "$window" sleep 1
before=$(processor_ticks)
sleep 3
echo "minimised: $(($(processor_ticks) - before)) clock ticks of processor time in 3 s"
quit_game
tail -n 36 fps | sort -n | awk '{ rates[NR] = $1 } END { printf "battle: median %.1f, lowest %.1f frames a second\n", rates[int(NR / 2)], rates[1] }'

# The same battle with no window at all, and so with no graphics driver: the game's own memory, less its sounds, which
# it decodes only when there is a device to play them, and its glyphs, which it paints only to draw them.
mkfifo script
stdbuf -oL "$playtest" --save-dir save-copy --now "$(date +%FT%T)" script >playtest.log &
pid=$!
exec 4>script
printf 'lobby\ntap StartButton\ntouch 0 0 20\nprint GameManager.battleState\n' >&4
until [[ -s playtest.log ]]; do
    kill -0 "$pid" 2>/dev/null || fail "the playtest of the battle failed"
    sleep 0.1
done
echo "resident memory of the same battle without a window: $(megabytes "$pid" VmRSS) MB"
exec 4>&-
wait "$pid"
