#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_testmanagers_x11.sh BINARY COURSE_DIR
# The real program under window managers of the tests' own (tests/support/busywm.py), each
# behaving as some real manager does at its worst: busy for long after it frames the window,
# silent about its frame, framing with an X border, drawing its frame late, or with a frame
# window larger than the frame it announces, answering late, putting the window back elsewhere
# after full screen. Whatever the manager, the whole window ends at 0,0 with an outer 800 x 600.
# Run it inside with-x11-session --wm none: the test starts and stops the managers itself.
set -uo pipefail
bin=$1
course=$2
wm=none # start() waits for no manager
. "$(dirname "$0")/x11lib.sh"

tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$tmp"' EXIT
busy_log=$tmp/busywm.log
support=$(dirname "$0")/../support

# busy_wm MILLISECONDS FRAME [OPTION...]: sets busy_pid once the manager has framed the windows
# that are up
busy_wm() {
    : >"$busy_log"
    /usr/bin/python3 "$support/busywm.py" "$1" "$2" "$busy_log" "${@:3}" &
    busy_pid=$!
    until_true 200 grep -q '^ready' "$busy_log" || fail "the busy manager did not start"
}
stop_busy_wm() { kill "$busy_pid" 2>/dev/null; wait "$busy_pid" 2>/dev/null; }
is_placed() { [ "$(outer_geometry)" = "0,0 800x600" ]; }
end_reader() { kill -TERM "$pid"; finish "$1: SIGTERM"; }

# --- Busy for longer than the program's first look again: it loses the request made once the
# frame was announced and the next one too, and takes a later one.
start || exit 1
busy_wm 600 4,4,28,4
until_true 400 is_placed
check "a manager busy for long: outer geometry" "$(outer_geometry)" "0,0 800x600"
lost=$(grep -c '^dropped' "$busy_log")
check "a manager busy for long lost more than one request ($lost)" "$((lost > 1))" 1
end_reader "a manager busy for long"
stop_busy_wm

# --- Where the window first comes up: the server's own events tell where it was at that moment,
# however soon it would have been moved. A manager that answers the question of the frame at
# once, and one busy elsewhere that answers only after the program has given up waiting and
# takes the window in only then: the program holds its window back until the answer is in. Either
# way the window comes up at its place, not where the manager puts it first.
map_log=$tmp/maps.log
: >"$map_log"
/usr/bin/python3 "$support/maplog.py" "$map_log" &
map_pid=$!
until_true 200 grep -q '^ready' "$map_log" || fail "the map listener did not start"
for answer in 0 700; do
    busy_wm 0 3,3,25,3 "answer=$answer"
    start || exit 1
    until_true 400 is_placed
    check "a manager that answers after $answer ms: outer geometry" "$(outer_geometry)" "0,0 800x600"
    # The last window of that id: the server hands the id of a destroyed window out again.
    first_map=$(sed -n "s/^mapped $(outer_window "$win") //p" "$map_log" | tail -n1)
    check "a manager that answers after $answer ms: where the window came up" "$first_map" \
        "0,0 800x600"
    end_reader "a manager that answers after $answer ms"
    stop_busy_wm
done
kill "$map_pid"
wait "$map_pid" 2>/dev/null

# --- A manager that announces no frame (as i3 does), whose frame window has an X border: the
# frame is what the windows show, border and all.
start || exit 1
busy_wm 0 2,2,18,2 silent border=3
until_true 400 is_placed
check "a silent manager with a bordered frame: outer geometry" "$(outer_geometry)" "0,0 800x600"
end_reader "a silent manager with a bordered frame"
stop_busy_wm

# --- A silent manager that builds its frame late: its frame window, with an X border, has an alpha
# channel and stays transparent for half a second after it takes the window in, so the windows
# cannot tell the frame yet. The program looks again until the frame is drawn, and places the
# window for it then; a program that gave up (its looks are spent within some 50 ms when made
# without a pause between them, and last 5 s with one) would leave it placed for no frame.
start || exit 1
busy_wm 0 3,3,24,3 silent border=2 undrawn=500
until_true 400 grep -q '^drawn' "$busy_log" || fail "the silent manager never drew its frame"
until_true 400 is_placed
check "a silent manager drawing its frame late: outer geometry" "$(outer_geometry)" "0,0 800x600"
end_reader "a silent manager drawing its frame late"
stop_busy_wm

# --- A manager that announces its frame, and whose frame window reaches beyond it (a shadow, as
# under weston's XWayland): its word counts, not the windows. It is busy for a moment, so the
# first request it takes comes after the program has had time to look at the windows.
start || exit 1
busy_wm 200 3,3,25,3 shadow=12
client_placed() { [ "$(client_geometry)" = "3,25 794x572" ]; }
until_true 400 client_placed
check "a manager with a shadow: the client" "$(client_geometry)" "3,25 794x572"
end_reader "a manager with a shadow"
stop_busy_wm

# --- Full screen and maximised, asked from outside (a manager's key or menu): turned down, and
# where the manager puts the window back is its own choice; the program goes back to its place.
# A program started anew for each: asked again at once, it would take the second for a manager
# that insists. The manager takes its time to put the window back, so that it is the program's
# answer to the restore that brings the window home, not a look it was about to take anyway.
for state in fullscreen maximized_vert,maximized_horz; do
    start || exit 1
    busy_wm 0 3,3,25,3 restore=120,90 restore-after=600
    until_true 400 is_placed
    wmctrl -i -r "$win" -b "add,$state"
    until_true 400 grep -q '^restored' "$busy_log" ||
        fail "$state: the manager never restored the window"
    until_true 400 is_placed
    check "$state, restored elsewhere by the manager: outer geometry" "$(outer_geometry)" "0,0 800x600"
    end_reader "$state"
    stop_busy_wm
done

summary
