#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_manager_x11.sh BINARY COURSE_DIR MANAGER
# The real program under a real X11 window manager (xfwm4, kwin_x11, i3 or icewm), started here
# on the server of with-x11-session, driven with real input: the whole window at the top-left
# corner, full screen and maximise asked from outside and left again, a size given from outside,
# a click on a title, CIKIŞ, and the CPU the program takes while idle. Run it inside
# with-x11-session --wm none.
set -uo pipefail
here=$(dirname "$0")
bin=$1
course=$2
manager=$3
wm=$manager
. "$here/../x11/x11lib.sh"
. "$here/managerlib.sh"

work=$(mktemp -d)
cleanup() {
    [ -n "${manager_pid:-}" ] && kill "$manager_pid" 2>/dev/null
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"

# A private session bus for the managers that keep their settings behind one.
private_bus() {
    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid") ||
        return 1
    bus_pid=$(cat "$work/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

case $manager in
xfwm4)
    private_bus
    HOME=$work/home xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
    ;;
kwin_x11)
    private_bus
    HOME=$work/home QT_QPA_PLATFORM=xcb kwin_x11 >"$work/wm.log" 2>&1 &
    ;;
i3)
    # Its own configuration: without one it asks for one to be written.
    printf 'font pango:DejaVu Sans 8\n' >"$work/i3.conf"
    HOME=$work/home i3 -c "$work/i3.conf" >"$work/wm.log" 2>&1 &
    ;;
icewm)
    HOME=$work/home icewm >"$work/wm.log" 2>&1 &
    ;;
*)
    fail "unknown manager $manager"
    exit 1
    ;;
esac
manager_pid=$!
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { fail "$manager did not start"; cat "$work/wm.log"; exit 1; }
# Managers announce themselves before they have taken the screen: a window mapped in between is
# left to the next one's rules. The program itself copes (x11_late_window_manager), but here
# each manager's own placement is under test.
sleep 0.5

# What the window looks like now: outer and client geometry, and its state.
state() { xprop -id "$win" _NET_WM_STATE | grep -o '_NET_WM_STATE_[A-Z_]*' | grep -v FOCUSED | tr '\n' ' '; }
looks() { echo "outer $(outer_geometry), client $(client_geometry), state [$(state)]"; }
# What the window looks like once the manager and the program are done with the last request.
window_settled() { settled looks; }

start "$bin" "$course" "$PATH" strace -f -qq --seccomp-bpf -e trace=openat -o "$work/trace" ||
    exit 1
program=$(pgrep -P "$pid" -x php-dersleri)
initial=$(window_settled)
echo "$manager: $initial"
expected_outer="0,0 800x600"
check "$manager: the whole window at the top-left corner" "$(outer_geometry)" "$expected_outer"
client=$(client_geometry)
own="outer $expected_outer, client $client, state []"

# --- Asked from outside, as a task bar or a key binding asks
wmctrl -i -r "$win" -b add,fullscreen
now=$(window_settled)
echo "$manager after full screen asked: $now"
check "$manager: full screen asked, the window keeps its size and place" "$now" "$own"
wmctrl -i -r "$win" -b remove,fullscreen
check "$manager: and left again" "$(window_settled)" "$own"

wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
now=$(window_settled)
echo "$manager after maximise asked: $now"
check "$manager: maximise asked, the window keeps its size and place" "$now" "$own"
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
check "$manager: and left again" "$(window_settled)" "$own"

xdotool windowsize "$win" 900 700
now=$(window_settled)
echo "$manager after 900 x 700 given: $now"
check "$manager: another size given, the window asks for its own back" "$now" "$own"

# --- Idle, after all that: a request traded back and forth for ever would show here
idle=$(idle_cpu_ms "$program" 3)
echo "$manager: idle CPU $idle ms in 3 s"
if [ "$idle" -le 100 ]; then
    pass "$manager: idle, the program takes no CPU to speak of"
else
    fail "$manager: idle, the program took $idle ms of CPU in 3 s"
fi

# --- Real input: a title opens its lesson, CIKIŞ ends the program
click_client 16 91 # "PHP'ye Giriş", lesson 1
check "$manager: a click on a title opens its lesson" \
    "$(grep -o '"dersler/[^"]*"' "$work/trace" | tr -d '"' | tr '\n' ' ')" "dersler/1.txt "
click_client 736 537 # "CIKIŞ"
finish "$manager: CIKIŞ"

summary
