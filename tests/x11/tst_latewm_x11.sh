#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_latewm_x11.sh BINARY COURSE_DIR
# The window manager answers late or arrives late: the whole window still ends at 0,0 with an
# outer 800 x 600, unless the user has moved it. Run it inside with-x11-session --wm none: the
# test starts, stops and replaces openbox itself.
set -uo pipefail
bin=$1
course=$2
wm=none # start() waits for no manager; managed() below does, where one runs
. "$(dirname "$0")/x11lib.sh"

wmhome=$(mktemp -d)
ob_pid=
trap '[ -n "$ob_pid" ] && kill -CONT "$ob_pid" 2>/dev/null; kill $(jobs -p) 2>/dev/null; wait; rm -rf "$wmhome"' EXIT

manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p'; }
clearlooks='1, 1, 20, 1' onyx='2, 2, 19, 2' # the two themes' frames, as xprop prints them
# theme NAME: the openbox theme of the configuration the tests start openbox with. Onyx's frame
# is 2, 2, 19, 2 (left, right, top, bottom); the default's 1, 1, 20, 1.
theme() { sed "s|<name>Clearlooks</name>|<name>$1</name>|" /etc/xdg/openbox/rc.xml >"$wmhome/rc.xml"; }
theme Clearlooks
# start_openbox [--replace]: sets ob_pid once the new openbox has announced itself and is idle
start_openbox() {
    local old=$ob_pid idle=0
    # The check window of one that has ended stays behind, and a new one may get its id.
    [ -z "$old" ] && xprop -root -remove _NET_SUPPORTING_WM_CHECK
    HOME=$wmhome openbox --sm-disable --config-file "$wmhome/rc.xml" "$@" >>"$wmhome/wm.log" 2>&1 &
    ob_pid=$!
    # A replaced one ends once the new one has taken over.
    [ -n "$old" ] && wait "$old"
    for _ in $(seq 200); do
        [ -n "$(manager)" ] && break
        sleep 0.05
    done
    [ -n "$(manager)" ] || { fail "openbox did not start"; cat "$wmhome/wm.log"; }
    # It announces itself before it is done starting; stopped before then, it loses the map
    # requests that wait for it.
    for _ in $(seq 200); do
        [ "$(awk '{ print $3 }' "/proc/$ob_pid/stat" 2>/dev/null)" = S ] && idle=$((idle + 1)) || idle=0
        [ $idle -ge 5 ] && return
        sleep 0.05
    done
}
stop_openbox() { kill "$ob_pid" 2>/dev/null; wait "$ob_pid" 2>/dev/null; ob_pid=; }
# managed: until the window manager has framed the window, shown it, and the frame has kept
# still for half a second
managed() {
    local last='' now still=0
    for _ in $(seq 150); do
        if xprop -id "$win" WM_STATE 2>/dev/null | grep -q Normal &&
            [ "$(outer_window "$win")" != "$win" ] &&
            xwininfo -id "$win" | grep -q 'Map State: IsViewable'; then
            now=$(geometry)
            if [ "$now" = "$last" ]; then
                still=$((still + 1))
                [ $still -ge 5 ] && return
            else
                still=0
            fi
            last=$now
        fi
        sleep 0.1
    done
}
# placed_in FRAME: until the window manager has announced FRAME (left, right, top, bottom, as
# xprop prints _NET_FRAME_EXTENTS) on the window and the reader has followed it: framed, shown,
# and its whole at 0,0 800 x 600 (20 s at most, for a machine under load). What follows a new
# frame is the reader's answer to that announcement, however long it is in coming.
placed_in() {
    for _ in $(seq 400); do
        [ "$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')" = "$1" ] &&
            xprop -id "$win" WM_STATE 2>/dev/null | grep -q Normal &&
            [ "$(outer_window "$win")" != "$win" ] &&
            xwininfo -id "$win" | grep -q 'Map State: IsViewable' &&
            [ "$(geometry)" = "0,0 800x600" ] && return
        sleep 0.05
    done
}
# reframed OUTER: until a new manager has taken the window into a frame of its own, another
# window than OUTER, the old manager's (20 s at most)
reframed() {
    local outer
    for _ in $(seq 400); do
        outer=$(outer_window "$win")
        [ "$outer" != "$1" ] && [ "$outer" != "$win" ] && return
        sleep 0.05
    done
}
geometry() { # outer X,Y WxH
    local outer bw
    outer=$(outer_window "$win")
    bw=$(info "$outer" 'Border width')
    echo "$(info "$outer" 'Absolute upper-left X'),$(info "$outer" 'Absolute upper-left Y')" \
        "$(($(info "$outer" Width) + 2 * bw))x$(($(info "$outer" Height) + 2 * bw))"
}
check_placed() { check "$1: outer geometry" "$(geometry)" "0,0 800x600"; }
end_reader() { kill -TERM "$pid"; finish "$1: SIGTERM"; }
# Waits until the reader has given up waiting for the frame, which it shows by fixing its size
# for a window without one; its window is then in w.
given_up_waiting() {
    for _ in $(seq 200); do
        w=$(xdotool search --name "^$caption\$" 2>/dev/null | head -n1)
        [ -n "$w" ] && xprop -id "$w" WM_NORMAL_HINTS | grep -q 'minimum size: 800 by 600' && break
        sleep 0.05
    done
}

# --- A manager that was killed: its check window is gone, but the properties it set on the root
# window stay, _NET_SUPPORTED with the frame request among them. Nobody would answer the
# question, so the reader does not ask it (and does not hold its window back for an answer).
# What is sent to the root window is seen by every client listening there, as xev is.
start_openbox
kill -KILL "$ob_pid"
wait "$ob_pid" 2>/dev/null
ob_pid=
stale=$(manager)
if [ -z "$stale" ] || xprop -id "$stale" >/dev/null 2>&1 ||
    ! xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS; then
    fail "the killed manager left no stale properties"
fi
xev -root -event substructure -event property >"$wmhome/root-events" 2>&1 &
xev_pid=$!
# Listening once xev has selected its events: it prints nothing until then, and this change of
# a property of the root window from then on.
for _ in $(seq 100); do
    xprop -root -f PHPD_PROBE 8s -set PHPD_PROBE 1
    grep -q . "$wmhome/root-events" && break
    sleep 0.05
done
start || exit 1
# Events reach a client in the order the server saw them: the request, made before the window
# is mapped, would come before the window's MapNotify.
mapped=$(printf 'window 0x%x, override' "$win") # how xev prints a MapNotify
for _ in $(seq 200); do
    grep -q "$mapped" "$wmhome/root-events" && break
    sleep 0.05
done
kill "$xev_pid"
wait "$xev_pid" 2>/dev/null
check "a killed manager's stale properties: its window mapped" \
    "$(grep -c -- "$mapped" "$wmhome/root-events")" 1
check "a killed manager's stale properties: no question of the frame" \
    "$(grep -c _NET_REQUEST_FRAME_EXTENTS "$wmhome/root-events")" 0
check "a killed manager's stale properties: the client is the whole window" "$(geometry)" "0,0 800x600"
end_reader "a killed manager's stale properties"

# --- A manager that starts after the reader has shown its window
start || exit 1
check "no manager yet: the client is the whole window" "$(geometry)" "0,0 800x600"
start_openbox
placed_in "$clearlooks"
check_placed "manager started late"
end_reader "manager started late"
stop_openbox

# --- A manager that is busy when the reader asks: stopped until after the reader's wait. The
# reader holds its window back for a while, as the manager would map it only once it answers.
start_openbox
kill -STOP "$ob_pid"
(cd "$course" && exec "$bin") &
pid=$!
given_up_waiting
check "the reader gave up waiting for the stopped manager" \
    "$(xprop -id "$w" WM_NORMAL_HINTS | sed -n 's/.*minimum size: //p')" "800 by 600"
kill -CONT "$ob_pid"
win=$w
# Where it is first seen is its place: it does not come up where the manager puts it, and jump.
first=
for _ in $(seq 1000); do
    xwininfo -id "$win" | grep -q 'Map State: IsViewable' && first=$(geometry) && break
    sleep 0.005
done
check "manager answered late: first seen at" "$first" "0,0 800x600"
placed_in "$clearlooks"
check_placed "manager answered late"
end_reader "manager answered late"

# --- The same manager, stopped for longer than the reader holds its window back for it
kill -STOP "$ob_pid"
(cd "$course" && exec "$bin") &
pid=$!
given_up_waiting
sleep 2
kill -CONT "$ob_pid"
win=$w
placed_in "$clearlooks"
check_placed "manager answered after the reader stopped holding back"

# --- The frame changes while the window is up: a new theme
theme Onyx
HOME=$wmhome openbox --reconfigure
placed_in "$onyx"
check "theme changed: frame" "$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //')" "$onyx"
check_placed "theme changed"
end_reader "theme changed"
stop_openbox

# --- The manager is replaced by one with another frame while the window is up
theme Clearlooks
start_openbox
start
placed_in "$clearlooks"
check_placed "before the manager is replaced"
before=$(outer_window "$win")
theme Onyx
start_openbox --replace
reframed "$before"
placed_in "$onyx"
check_placed "manager replaced"

# --- Once the user has moved the window, it stays where the user put it (the frame's top-left
# corner moves by the difference between the two frames at most)
xdotool mousemove 400 10 sleep 0.1 mousedown 1 sleep 0.1 mousemove 420 30 sleep 0.1 mousemove 460 70 sleep 0.1 \
    mousemove 500 110 sleep 0.1 mouseup 1
sleep 0.5
managed
check "moved by the user" "$(geometry)" "100,100 800x600"
before=$(outer_window "$win")
theme Clearlooks
start_openbox --replace
reframed "$before"
for _ in $(seq 400); do
    [ "$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')" = "$clearlooks" ] && break
    sleep 0.05
done
managed
read -r x y _ < <(geometry | tr ',' ' ')
if [ "${x#-}" -ge 0 ] && [ $((x - 100)) -le 2 ] && [ $((100 - x)) -le 2 ] &&
    [ $((y - 100)) -le 2 ] && [ $((100 - y)) -le 2 ]; then
    pass "moved, then the manager is replaced: left where the user put it ($x,$y)"
else
    fail "moved, then the manager is replaced: got $x,$y, expected 100,100 within 2 pixels"
fi
end_reader "moved by the user"
stop_openbox

# --- A manager that is busy for a while after it announces the frame, and drops the requests
# made meanwhile (tests/support/busywm.py; its frame: 3, 3, 25, 3, or 5, 5, 30, 5 for the
# second). A frame announced is followed once the manager has been quiet for a while, so that
# a manager busy for a moment loses no request; one busy for longer loses the first, and the
# reader, finding its window elsewhere than it asked, asks again.
busy_log=$wmhome/busywm.log
# busy_wm MILLISECONDS FRAME [stale]: sets busy_pid once the manager has framed the windows that
# are up
busy_wm() {
    : >"$busy_log"
    /usr/bin/python3 "$(dirname "$0")/../support/busywm.py" "$1" "$2" "$busy_log" ${3:+"$3"} &
    busy_pid=$!
    for _ in $(seq 200); do
        grep -q '^ready' "$busy_log" && return
        sleep 0.05
    done
    fail "the busy manager did not start"
}
stop_busy_wm() { kill "$busy_pid" 2>/dev/null; wait "$busy_pid" 2>/dev/null; }
start || exit 1
busy_wm 30 3,3,25,3
placed_in "3, 3, 25, 3"
check_placed "a manager busy for a moment"
check "a manager busy for a moment lost no request" \
    "$(grep -c '^dropped' "$busy_log")" 0
stop_busy_wm
busy_wm 200 5,5,30,5
placed_in "5, 5, 30, 5"
check_placed "a manager busy for longer, asked again ($(grep -c '^dropped' "$busy_log") request(s) lost)"
end_reader "busy managers"
stop_busy_wm

# --- A manager that, taking the window into its frame, first tells it a position it no longer
# has (0,0), as a busy openbox sometimes does: that is not the user moving the window, and the
# reader goes on following the frames of the managers that come.
start || exit 1
busy_wm 30 3,3,25,3
placed_in "3, 3, 25, 3"
stop_busy_wm
busy_wm 30 5,5,30,5 stale
placed_in "5, 5, 30, 5"
check_placed "a manager that tells a stale position"
end_reader "a manager that tells a stale position"
stop_busy_wm

summary
