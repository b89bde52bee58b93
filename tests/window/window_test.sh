#!/usr/bin/env bash
# Starts the real game on a display of its own and treats it as a player and a desktop would.
# Usage: window_test.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

# The game, started by the rest of the arguments, must stop with status 1 and one line that holds the given words,
# before it opens a window; and where there is a display, it must say why in a box of its own too.
refuses() {
    local words=$1 status=0
    shift
    QUIVERWALL_MILESTONES=1 timeout 60 "$@" 2>refusal &
    local refusing=$!
    if [[ -n ${DISPLAY:-} ]]; then
        eventually "no box says why the game cannot start ($words)" find_box
        # Until it closes: a key that comes before the box listens is lost.
        while kill -0 "$refusing" 2>/dev/null; do
            xdotool key --window "$box" Return 2>/dev/null || true
            sleep 0.2
        done
    fi
    wait "$refusing" || status=$?
    grep -v '^milestone \|^count ' refusal >reason || true
    ! grep -q '^milestone window-open' refusal || fail "a window opened before the game refused to start ($words)"
    ((status == 1)) && [[ $(wc -l <reason) == 1 ]] && grep -q -- "$words" reason ||
        fail "expected one line about '$words' and status 1, got status $status and: $(cat reason)"
}

find_box() { box=$(xwininfo -root -tree | awk -v title="\"${box_title:-Quiverwall cannot start}\"" 'index($0, title) { print $1 }') && [[ -n $box ]]; }

# Permissions do not bind root, so root runs the game as a user whom they do.
ordinary_user=()
((EUID != 0)) || ordinary_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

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

refuses --no-such-option "$game" --no-such-option
refuses "no display" "$game" --save-dir save

start_display
touch not-a-folder
refuses not-a-folder "$game" --save-dir not-a-folder/save
refuses --save-dir env -u XDG_DATA_HOME HOME="$PWD/gone" "$game"
[[ ! -e gone ]] || fail "a home folder that was not there has been made"
# A damaged save that cannot be set aside, for its folder may not be written: the box says what to do, in the
# player's language.
mkdir read-only
printf x >read-only/preferences.db
chmod a-w read-only/preferences.db read-only
chmod a+rx .
# Root's other user cannot reach a game below a private home folder.
if "${ordinary_user[@]}" test -x "$game"; then
    box_title="Quiverwall kann nicht starten" refuses "may not be written" "${ordinary_user[@]}" env LANGUAGE=de "$game" \
        --save-dir read-only
    [[ $(ls read-only) == preferences.db ]] || fail "the save in a read-only folder was changed: $(ls read-only)"
else
    echo "not tried: ${ordinary_user[*]} cannot run $game" >&2
fi
chmod u+w read-only
start_game
eventually "nothing was drawn" is_drawn
refuses "another copy" "$game" --save-dir save

xdotool windowsize "$window" 640 640
eventually "a square window is not letterboxed" is_letterboxed

xdotool windowunmap "$window"
eventually "a minimised game keeps working" is_asleep
xdotool windowmap "$window"
eventually "a restored game stays paused" is_awake

quit_game
