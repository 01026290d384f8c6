#!/usr/bin/env bash
# Tests the program itself, in a real window. Run it under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
game= copy=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; [ -z "$copy" ] || kill "$copy" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=none-such
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    [ ! -f terminal.txt ] || cat terminal.txt >&2
    [ ! -f saves/game.log ] || cat saves/game.log >&2
    exit 1
}

# refuses TEXT COMMAND...: the command fails with one line that holds the text.
refuses() {
    local text=$1 output
    shift
    if output=$("$@" 2>&1); then fail "$* succeeded"; fi
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

# await DESCRIPTION COMMAND...: repeats the command until it succeeds, for as long as the game runs.
await() {
    local description=$1 deadline=$((SECONDS + 120))
    shift
    until "$@" >/dev/null 2>&1; do
        kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)) || fail "waiting for $description"
        sleep 0.2
    done
}

# find_message: the message window of a copy that will not start, a dialog named after the game, goes in $message.
find_message() {
    local id
    for id in $(xwininfo -root -children | awk '$2 == "\"Bonbon" { print $1 }'); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG; then
            message=$id
            return 0
        fi
    done
    return 1
}

# A second copy says why it will not start on the terminal, in one line, and in a message window for a player who
# started it from an icon; it ends when the player closes that window.
second_copy_refuses() {
    local output status=0
    # A window that does not close must not hold the test up: past the wait for it, the copy is ended.
    timeout 140 "$build/match3" --data-dir saves >second.txt 2>&1 &
    copy=$!
    await "the second copy's message" find_message
    xdotool key --window "$message" Return
    wait "$copy" || status=$?
    copy=
    ((status == 1)) || fail "a second copy gave status $status"
    output=$(<second.txt)
    [[ $output == *"another copy"* && $output != *$'\n'* ]] || fail "a second copy said: $output"
}

# The first click ends the intro. The level has begun once its life is taken.
press_guest() {
    xdotool mousemove --window "$window" 270 781 click 1
    grep -q '"life": *4' saves/userData.json
}

# The tutorial lets only its own swap through, wherever near the middle of the board that is.
swipe_around() {
    local x y swipes=()
    for x in 270 210 330 150 390; do
        for y in 480 420 540 360 600; do
            swipes+=(mousemove --window "$window" "$x" "$y" mousedown 1 mousemove_relative 0 50 mouseup 1)
            swipes+=(mousemove --window "$window" "$x" "$y" mousedown 1 mousemove_relative 50 0 mouseup 1)
        done
    done
    xdotool "${swipes[@]}"
    grep -q first_match_event saves/settings.json
}

[[ $("$build/match3" --version) == "Bonbon Trail "* ]] || fail "--version"
[[ $("$build/match3" --help) == *--data-dir* ]] || fail "--help"
refuses "--frobnicate" "$build/match3" --frobnicate
refuses "--size" "$build/match3" --size big
refuses "--server" "$build/match3" --server file:///etc
refuses "data folder" "$build/match3" --data-dir /proc/none
refuses "display" env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$build/match3" --data-dir unused
refuses "display" env -u DISPLAY -u XDG_RUNTIME_DIR "$build/match3" --data-dir unused
cp "$build/match3" lonely
refuses "is missing" ./lonely --data-dir unused

# The machine's own sound, whether it has any: without a card the sound system has its complaints, which go to the
# log and not to the terminal.
SDL_AUDIODRIVER=alsa "$build/match3" --data-dir saves --size 540x960 --seed 1 2>terminal.txt &
game=$!
await "the window" xdotool search --onlyvisible --name "Bonbon Trail"
await "start-up" test -f saves/settings.json
second_copy_refuses
# Without a display to show it on, the terminal alone tells.
refuses "another copy" env -u DISPLAY "$build/match3" --data-dir saves

window=$(xdotool search --onlyvisible --name "Bonbon Trail")
await "the first level" press_guest
await "the first match" swipe_around

kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
# A first launch warns of the files that a new player cannot have yet, in the log and not on the terminal.
grep -q "progress не существует" saves/game.log || fail "the log in the data folder"
! grep -q "warning:" terminal.txt || fail "warnings on the terminal"
! grep -q "ALSA" terminal.txt || fail "the sound system's complaints on the terminal"

# Another program may destroy the window, where a window manager would ask to close it.
echo "a line of the launch before" >saves/game.log
"$build/match3" --data-dir saves --size 540x960 2>terminal.txt &
game=$!
await "the first frame" grep -q "first frame is shown" saves/game.log
! grep -q "the launch before" saves/game.log || fail "the log was not begun anew"
xdotool search --onlyvisible --name "Bonbon Trail" windowclose
wait "$game" || fail "destroying the window gave status $?"
game=
echo "The program starts, plays and ends as it should."
