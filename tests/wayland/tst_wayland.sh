#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_wayland.sh BINARY COURSE_DIR
# The real program in a Wayland session, under a headless weston, read from the protocol it
# speaks (WAYLAND_DEBUG): the whole window, Qt's own decorations included, is 800 x 600 and of
# one size. And which platform it picks: X11 where the session also has an X server (XWayland
# here stands in as the Xvfb this runs in), Wayland without one, and whatever the user names.
# Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
wm=openbox
. "$(dirname "$0")/../x11/x11lib.sh"

# The session's own choice is under test: nothing chosen beforehand.
unset QT_QPA_PLATFORM
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ ${#weston_pids[@]} -gt 0 ] && kill "${weston_pids[@]}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# start_weston SOCKET [OPTION...]: a headless compositor on SOCKET
start_weston() {
    local socket=$1
    shift
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
        --width=1024 --height=768 --idle-time=0 --no-config "$@" >"$runtime/$socket.log" 2>&1 &
    weston_pids+=($!)
    for _ in $(seq 100); do
        [ -S "$runtime/$socket" ] && return 0
        sleep 0.05
    done
    fail "weston did not start"
    cat "$runtime/$socket.log"
    exit 1
}
weston_pids=()
start_weston wayland-test
socket=wayland-test

# wayland_start [-u VAR] [VAR=value...]: the program in the Wayland session, its protocol in $trace
wayland_start() {
    trace=$runtime/trace.$RANDOM
    # Qt's Wayland platform leaves allocations of libwayland-client and of a plugin already
    # unloaded at exit, where a sanitized build would report them; our own code is checked for
    # leaks by the X11 runs.
    (cd "$course" && exec env "$@" "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0" \
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
        XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$bin") 2>"$trace" &
    pid=$!
}
# wait_for_trace PATTERN: until the protocol shows it (at most 10 s)
wait_for_trace() {
    for _ in $(seq 200); do
        grep -q "$1" "$trace" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}
# (An object is wl_surface@15 in Debian 12's libwayland log, wl_surface#15 from 1.23 on.)
last() { grep -o "$1([^)]*)" "$trace" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
x_window() { xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1; }

# --- On Wayland: the window, decorations included, is 800 x 600 and fixed
wayland_start QT_QPA_PLATFORM=wayland
if wait_for_trace 'xdg_surface[@#][0-9]*\.ack_configure' && wait_for_trace 'wl_surface[@#][0-9]*\.attach'; then
    sleep 0.3
    check "title" "$(last 'xdg_toplevel[@#][0-9]*\.set_title')" "\"$caption\""
    # The compositor finds the desktop entry, and the icon it names, by the app id.
    entry=$(basename "$course"/packaging/*.desktop.in .desktop.in)
    check "app id: the desktop entry's name" "$(last 'xdg_toplevel[@#][0-9]*\.set_app_id')" "\"$entry\""
    check "whole window, decorations included" "$(last 'set_window_geometry')" "0, 0, 800, 600"
    min=$(last 'xdg_toplevel[@#][0-9]*\.set_min_size')
    max=$(last 'xdg_toplevel[@#][0-9]*\.set_max_size')
    check "fixed: the smallest size is the largest" "$min" "$max"
    [ "$min" != "0, 0" ] && pass "fixed size given ($min)" || fail "no fixed size: $min"
    echo "window geometry $(last 'set_window_geometry'); client min $min, max $max"
else
    fail "no window on Wayland"
    tail -20 "$trace"
fi
kill -TERM "$pid"
finish "SIGTERM on Wayland"

# --- The platform chosen in a Wayland session
wayland_start
win=
for _ in $(seq 100); do
    win=$(x_window)
    [ -n "$win" ] && break
    sleep 0.05
done
[ -n "$win" ] && pass "with an X server too, the window is an X11 one" ||
    fail "no X11 window in a Wayland session with an X server"
grep -q 'xdg_toplevel' "$trace" && fail "it also talked to the Wayland compositor" ||
    pass "no Wayland window"
[ -n "$win" ] && check "and it is at the top-left" "$(info "$win" 'Absolute upper-left X')" 1
kill -TERM "$pid"
finish "SIGTERM on X11 in a Wayland session"

wayland_start QT_QPA_PLATFORM=wayland DISPLAY="$DISPLAY"
wait_for_trace 'wl_surface[@#][0-9]*\.attach' && pass "QT_QPA_PLATFORM=wayland wins over X11" ||
    fail "QT_QPA_PLATFORM=wayland was not followed"
check "no X11 window then" "$(x_window)" ""
kill -TERM "$pid"
finish "SIGTERM after the user's choice"

wayland_start -u DISPLAY
wait_for_trace 'wl_surface[@#][0-9]*\.attach' && pass "without an X server, Wayland" ||
    fail "no Wayland window without an X server"
kill -TERM "$pid"
finish "SIGTERM on Wayland without an X server"

# --- Without Qt's Wayland plugin, in a Wayland session whose compositor is up: the line says
# what is missing, not that the display cannot be reached. A copy of the program whose qt.conf
# gives it an empty plugin folder stands for a system without qt6-wayland.
bare=$runtime/bare
mkdir -p "$bare/plugins"
cp "$bin" "$bare/"
printf '[Paths]\nPlugins=%s\n' "$bare/plugins" >"$bare/qt.conf"
(cd "$course" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    XDG_SESSION_TYPE=wayland timeout 20 "$bare/php-dersleri") 2>"$runtime/bare.stderr"
check "without the Wayland plugin: exit status" "$?" 1
check "without the Wayland plugin: the line" "$(head -n1 "$runtime/bare.stderr")" \
    'php-dersleri: the Qt platform plugin "wayland" is missing (Debian'"'"'s package qt6-wayland)'

# --- At 200 %: the same 800 x 600 logical pixels, drawn at twice the resolution
start_weston wayland-double --scale=2
socket=wayland-double
wayland_start QT_QPA_PLATFORM=wayland
if wait_for_trace 'xdg_surface[@#][0-9]*\.ack_configure' && wait_for_trace 'wl_surface[@#][0-9]*\.attach'; then
    sleep 0.3
    check "at 200 %: buffers at twice the resolution" "$(last 'set_buffer_scale')" 2
    check "at 200 %: whole window" "$(last 'set_window_geometry')" "0, 0, 800, 600"
else
    fail "no window on Wayland at 200 %"
fi
kill -TERM "$pid"
finish "SIGTERM on Wayland at 200 %"

summary
