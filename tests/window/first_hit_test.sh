#!/usr/bin/env bash
# Plays the first stage in the real window, with the mouse, until an enemy is hit.
# Usage: first_hit_test.sh PROGRAM PLAYTEST
playtest=$(readlink -f "$2")
source "$(dirname "$0")/desktop.sh"

# Whether a part of the window has at least so many pixels of a colour.
shows() {
    local count
    count=$(import -silent -window "$window" -crop "$1" png:- |
        convert - -fuzz 1% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:)
    ((count >= $3))
}

hold() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.3 mouseup 1; }

shows_start_button() { shows 200x60+850+630 '#f0862e' 1000; }

# The title takes a tap anywhere once the game has loaded; in the lobby this spot is bare sky.
reaches_lobby() { hold 300 110 && shows_start_button; }
leaves_lobby() { hold 930 655 && ! shows_start_button; }

# An enemy shows its red bar only once it has been hit, and one arrow leaves little of it.
hits_enemy() { hold 900 $((250 + RANDOM % 350)) && shows 1000x480+280+130 '#ff5a48' 6; }

printf 'skip-tutorial\nlobby\n' | "$playtest" --save-dir save --now "$(date +%FT%T)" -
start_display
start_game
eventually "the title does not lead to the lobby" reaches_lobby
eventually "the start button does nothing" leaves_lobby
patience=240 eventually "no enemy was hit" hits_enemy
quit_game
