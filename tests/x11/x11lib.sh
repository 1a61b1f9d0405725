# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the X11 tests: results and the program's end (tests/support/endtoend.sh), starting
# the real program and waiting for it to settle, clicking into its window with real input, and
# waiting for it to end. Source it after setting bin (the program), course (its working
# directory) and wm (openbox or none).
# shellcheck shell=bash
# shellcheck disable=SC2154 # bin, course and wm are the sourcing test's

. "$(dirname "${BASH_SOURCE[0]}")/../support/endtoend.sh"

# start [BINARY [WORKING_DIRECTORY [PATH [WRAPPER...]]]]: sets pid and win. A wrapper command
# (strace, say) runs the program; pid is then the wrapper's.
start() {
    local program=${1:-$bin} dir=${2:-$course} path=${3:-$PATH}
    shift $(($# < 3 ? $# : 3))
    # LeakSanitizer cannot work under ptrace (strace): a sanitized program run through a wrapper
    # leaves the leak check to the tests that run it directly.
    [ $# -gt 0 ] && set -- env "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0" "$@"
    (cd "$dir" && PATH=$path exec "$@" "$program") &
    pid=$!
    win=
    for _ in $(seq 200); do
        win=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1)
        [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || { fail "window did not appear"; kill "$pid" 2>/dev/null; return 1; }
    # Settled once the window manager manages it (WM_STATE) and the first frame is out (the
    # icon is given right after it).
    for _ in $(seq 200); do
        if { [ "$wm" = none ] || xprop -id "$win" WM_STATE 2>/dev/null | grep -q Normal; } &&
            xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; then
            break
        fi
        sleep 0.05
    done
    sleep 0.1
}

# wait_for_windows N: until the program shows N visible windows (at most 5 s)
wait_for_windows() {
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge "$1" ] && return
        sleep 0.05
    done
}

# The window the window manager put around ours: the ancestor that is a child of the root.
outer_window() {
    local w=$1 parent root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while :; do
        parent=$(xwininfo -children -id "$w" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ "$parent" = "$root" ] && { echo "$w"; return; }
        w=$parent
    done
}

# until_true TRIES COMMAND...: COMMAND succeeds within TRIES looks, 50 ms apart
until_true() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

info() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p"; }

# outer_geometry: the whole window of $win as the screen shows it, frame and X border included
# (X,Y WxH); client_geometry: the program's own window.
outer_geometry() {
    local outer bw
    outer=$(outer_window "$win")
    bw=$(info "$outer" 'Border width')
    echo "$(info "$outer" 'Absolute upper-left X'),$(info "$outer" 'Absolute upper-left Y')" \
        "$(($(info "$outer" Width) + 2 * bw))x$(($(info "$outer" Height) + 2 * bw))"
}
client_geometry() {
    echo "$(info "$win" 'Absolute upper-left X'),$(info "$win" 'Absolute upper-left Y')" \
        "$(info "$win" Width)x$(info "$win" Height)"
}

click_client() { # click_client X Y: a left click at client coordinates
    xdotool mousemove $(($(info "$win" 'Absolute upper-left X') + $1)) \
        $(($(info "$win" 'Absolute upper-left Y') + $2)) click 1
    sleep 0.2
}
