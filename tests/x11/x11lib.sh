# Shared by the X11 tests: results, starting the real program and waiting for it to settle,
# clicking into its window with real input, and waiting for it to end. Source it after setting
# bin (the program), course (its working directory) and wm (openbox or none).
# shellcheck shell=bash

caption='Tolvarin Offline Javascript Dersler'
failures=0
passed=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
check() { # check NAME ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', expected '$3'"; fi
}
summary() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}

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

# finish NAME: the program must end by itself with status 0 within 5 s.
finish() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$1: still running"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid"
    check "$1: exit status" "$?" 0
}

info() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p"; }

click_client() { # click_client X Y: a left click at client coordinates
    xdotool mousemove $(($(info "$win" 'Absolute upper-left X') + $1)) \
        $(($(info "$win" 'Absolute upper-left Y') + $2)) click 1
    sleep 0.2
}
