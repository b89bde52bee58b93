#!/usr/bin/env bash
# Switches the real window to the full screen and back with F11, and resizes it, and after each change sees that the
# picture is drawn for the window's real size and that a touch lands where the picture shows its target.
# Usage: full_screen_test.sh PROGRAM PLAYTEST
playtest=$(readlink -f "$2")
source "$(dirname "$0")/desktop.sh"

readonly screen_width=1400 screen_height=900

# Whether a box of the picture, in thousandths of it, has at least so many thousandths of its pixels in a colour.
view_shows() {
    local left top width height count
    left=$(view_x "$1") top=$(view_y "$2")
    width=$(($(view_x "$3") - left)) height=$(($(view_y "$4") - top))
    count=$(import -silent -window "$window" -crop "${width}x${height}+${left}+${top}" png:- |
        convert - -fuzz 1% -fill black +opaque "$5" -fill white -opaque "$5" -format '%[fx:round(mean*1000)]' info:)
    ((count >= $6))
}

# The letterbox's bars, if there are any, are black, and nothing of the picture lies beyond them.
bars_are_black() {
    local bars=() bar
    ((VIEW_Y > 0)) && bars+=("${WIDTH}x${VIEW_Y}+0+0" "${WIDTH}x${VIEW_Y}+0+$((VIEW_Y + VIEW_H))")
    ((VIEW_X > 0)) && bars+=("${VIEW_X}x${HEIGHT}+0+0" "${VIEW_X}x${HEIGHT}+$((VIEW_X + VIEW_W))+0")
    for bar in "${bars[@]}"; do
        [[ $(import -silent -window "$window" -crop "$bar" -format '%[max]' info:) == 0 ]] || return 1
    done
}

shows_start_button() { view_shows 664 875 820 958 '#f0862e' 80; }
shows_market() { view_shows 10 9 73 93 '#e8483f' 200; }
tap_view() { xdotool mousemove --window "$window" "$(view_x "$1")" "$(view_y "$2")" mousedown 1 sleep 0.3 mouseup 1; }

is_drawn_for_the_window() { measure_view && bars_are_black && shows_start_button; }

reaches_lobby() { tap_view 234 153 && shows_start_button; }
has_size() { measure_window && ((WIDTH == $1 && HEIGHT == $2)); }

# After a change of size, the picture follows, and the market can be entered and left by touch.
agrees() {
    eventually "$1: the window is not $2 x $3" has_size "$2" "$3"
    eventually "$1: the picture is not drawn for the window" is_drawn_for_the_window
    # One touch each: a second one on the open market could buy something.
    tap_view 768 690
    patience=20 eventually "$1: a touch on the market misses it" shows_market
    tap_view 43 51
    patience=20 eventually "$1: a touch on the market's back button misses it" shows_start_button
}

printf 'skip-tutorial\nlobby\n' | "$playtest" --save-dir save --now "$(date +%FT%T)" -
start_display
start_game
measure_view
eventually "the title does not lead to the lobby" reaches_lobby

agrees "in a window" 1280 720
xdotool key --window "$window" F11
agrees "after F11" $screen_width $screen_height
xdotool key --window "$window" F11
agrees "after a second F11" 1280 720
xdotool windowsize "$window" 1000 700
agrees "after a resize" 1000 700
xdotool key --window "$window" F11
agrees "after F11 from the resized window" $screen_width $screen_height
xdotool key --window "$window" F11
agrees "back in the resized window" 1000 700
quit_game
