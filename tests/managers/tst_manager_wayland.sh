#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_manager_wayland.sh BINARY COURSE_DIR COMPOSITOR
# The real program on Wayland (QT_QPA_PLATFORM=wayland) under a real compositor, cage, mutter or
# sway, nested in the Xvfb of with-x11-session for a pointer, read from the protocol it speaks
# (WAYLAND_DEBUG): the whole window, Qt's own decorations included, is 800 x 600 and of one size,
# but where the compositor insists on maximising it (cage asks again after the refusal); under
# sway it stays so while the compositor hands the decorations to the program and takes them back
# (xdg-decoration, through `border csd` and `border normal`); idle, the program sends nothing and
# takes no CPU; a click on a title opens its lesson and CIKIŞ ends the program with status 0.
# Run it inside with-x11-session --wm none.
#
# The compositors refuse to run as root, and wlroots takes the first free X display of :0 to
# :32 for its XWayland: run as root, each runs as an unprivileged user in a mount and network
# namespace of its own, with a private /tmp/.X11-unix (abstract sockets belong to the network
# namespace) that holds only the Xvfb it is nested in.
set -uo pipefail
here=$(dirname "$0")
bin=$1
course=$2
compositor=$3
. "$here/../support/endtoend.sh"
. "$here/managerlib.sh"

work=$(mktemp -d)
chmod 755 "$work"
# What the compositor started, its session bus included (dbus-run-session leaves its daemon behind
# when it is stopped), is found by the network namespace it runs in, or by its process group.
stop_compositor() {
    [ -n "${compositor_pid:-}" ] || return 0
    local p
    if [ -n "${namespace:-}" ]; then
        for p in $(pgrep -u "$user"); do
            [ "$(readlink "/proc/$p/ns/net" 2>/dev/null)" = "$namespace" ] && kill "$p" 2>/dev/null
        done
    else
        kill -- "-$compositor_pid" 2>/dev/null
    fi
    compositor_pid=
}
cleanup() {
    stop_compositor
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
user=$(manager_user) || { fail "no unprivileged user"; exit 1; }
private_copy "$bin" "$course" "$work/copy"
runtime=$work/runtime
mkdir -m 700 "$runtime"
chown "$user" "$runtime"
trace=$runtime/protocol
files=$runtime/files
status=$runtime/status

# What the compositor starts: the program, its protocol and the files it opens recorded, and its
# exit status kept. LeakSanitizer cannot work under strace, and Qt's Wayland platform leaves
# allocations at exit anyway (tests/wayland); the X11 runs check our own code for leaks.
cat >"$work/program.sh" <<PROGRAM
#!/bin/sh
cd "$course" || exit 1
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \\
    strace -f -qq --seccomp-bpf -e trace=openat -o "$files" "$bin" 2>"$trace" &
echo \$! >"$runtime/tracer"
wait \$!
echo \$? >"$status"
PROGRAM
chmod 755 "$work/program.sh"

display=${DISPLAY#:}
case $compositor in
cage)
    run=(env WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 cage -- "$work/program.sh")
    ;;
mutter)
    run=(env MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 dbus-run-session -- mutter --wayland --nested
         --no-x11 --wayland-display=wayland-managers -- "$work/program.sh")
    ;;
sway)
    # Floated (the window is of one size), with no XWayland of its own; the program is started
    # by the configuration, and told what to do through sway's socket in the runtime folder.
    printf 'xwayland disable\nexec %s\n' "$work/program.sh" >"$work/sway.config"
    chmod 644 "$work/sway.config"
    run=(env WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 sway -c "$work/sway.config")
    ;;
*)
    fail "unknown compositor $compositor"
    exit 1
    ;;
esac
environment=(env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY")
if [ "$(id -u)" -eq 0 ]; then
    # The bind of the Xvfb socket comes before the private folder hides it. The inner script's
    # variables are its own arguments.
    # shellcheck disable=SC2016
    setsid unshare --mount --net --propagation private sh -c '
        set -e
        mkdir "$1/x11"
        mount --bind /tmp/.X11-unix "$1/x11"
        mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
        touch "/tmp/.X11-unix/X$2"
        mount --bind "$1/x11/X$2" "/tmp/.X11-unix/X$2"
        shift 3
        exec runuser -u "$0" -- "$@"' "$user" "$work" "$display" -- "${environment[@]}" \
        "${run[@]}" >"$work/compositor.log" 2>&1 &
else
    setsid "${environment[@]}" "${run[@]}" >"$work/compositor.log" 2>&1 &
fi
compositor_pid=$!

program=
for _ in $(seq 200); do
    # Found by its parent: other tests may run the program as the same user meanwhile.
    [ -s "$runtime/tracer" ] && program=$(pgrep -P "$(cat "$runtime/tracer")" -x php-dersleri)
    [ -n "$program" ] && grep -q 'wl_surface[@#][0-9]*\.attach' "$trace" 2>/dev/null && break
    sleep 0.05
done
if [ "$(id -u)" -eq 0 ]; then
    namespace=$(readlink "/proc/$compositor_pid/ns/net")
    # Never the namespace of this script: that would be every process of the machine's.
    [ "$namespace" = "$(readlink /proc/$$/ns/net)" ] && namespace=
fi
if [ -z "$program" ]; then
    fail "$compositor: the program did not come up"
    cat "$work/compositor.log"
    summary
    exit 1
fi
# Once the program has sent nothing for half a second.
settled wc -l "$trace" >/dev/null
# (An object is wl_surface@15 in Debian 12's libwayland log, wl_surface#15 from 1.23 on.)
last() { grep -o "$1([^)]*)" "$trace" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
geometry=$(last 'set_window_geometry')
min=$(last 'xdg_toplevel[@#][0-9]*\.set_min_size')
max=$(last 'xdg_toplevel[@#][0-9]*\.set_max_size')
echo "$compositor: window geometry $geometry, client min $min, max $max," \
    "$(grep -c 'unset_maximized' "$trace") refusals of maximise"
# A compositor that insists (cage configures the window maximised again at once after the
# refusal, with its output's size) gets its way after that one refusal: xdg-shell binds a
# maximised window to the size it is given, and a refusal each time would trade requests for
# ever. Qt 6.8 then takes that size, the layout at its top-left (Qt 6.4 keeps the window's fixed
# size, which cage 0.1 lets pass); otherwise the window is 800 x 600.
insisted=$(awk '/unset_maximized/ { after = 1; next }
                after && /xdg_toplevel[@#][0-9]*\.configure\(/' "$trace" |
    sed -n 's/.*\.configure(\([0-9]*\), \([0-9]*\),.*/\1, \2/p' | grep -v '^0, ' | tail -n1)
if [ -z "$insisted" ]; then
    check "$compositor: the whole window, decorations included" "$geometry" "0, 0, 800, 600"
else
    echo "$compositor: asked again to maximise, to $insisted"
    check "$compositor: maximise turned down once, then given way to" \
        "$(grep -c 'unset_maximized' "$trace")" 1
    case $geometry in
    "0, 0, 800, 600" | "0, 0, $insisted") pass "$compositor: the window is its own size or the one insisted on: $geometry" ;;
    *) fail "$compositor: the window is $geometry, neither 800 x 600 nor $insisted" ;;
    esac
fi
check "$compositor: of one size" "$min" "$max"

# --- Decorations given and taken back: sway tells the program through xdg-decoration who draws
# them, client_side (Qt draws its own) or server_side (Qt removes its own). After each change
# the whole window the program commits, and the buffer it draws it in, are again 800 x 600, its
# client grown or shrunk by Qt's decorations, and of one size. Back and forth, so that a rule
# kept for the first decorations only shows.
if [ "$compositor" = sway ]; then
    sock=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    # since PATTERN: the arguments of the last request or event matching PATTERN after the mark
    since() {
        tail -n "+$((mark + 1))" "$trace" | grep -o "$1([^)]*)" | tail -n1 | sed 's/.*(\(.*\))/\1/'
    }
    # The size of the buffer last attached to the window's surface (not the pointer's): Qt
    # reuses buffers of the size it needs, made earlier.
    surface=$(grep -o 'get_xdg_surface(new id xdg_surface[@#][0-9]*, wl_surface[@#][0-9]*)' \
        "$trace" | tail -n1 | sed 's/.*wl_surface[@#]\([0-9]*\))/\1/')
    drawn() {
        local buffer
        buffer=$(since "wl_surface[@#]$surface\\.attach" |
            sed 's/^wl_buffer[@#]\([0-9]*\),.*/\1/')
        [ -n "$buffer" ] || return 0
        grep -o "create_buffer(new id wl_buffer[@#]$buffer, [^)]*)" "$trace" | tail -n1 |
            awk -F', ' '{ print $3 ", " $4 }'
    }
    for border in csd normal csd; do
        case $border in
        csd) mode=1 who="the program" ;;
        *) mode=2 who="sway" ;;
        esac
        mark=$(wc -l <"$trace")
        swaymsg -s "$sock" "[pid=$program] border $border" >"$work/swaymsg.log" 2>&1 ||
            { fail "sway: border $border refused"; cat "$work/swaymsg.log"; }
        # Until the program has made the change (at most 5 s), then until it sends nothing more.
        for _ in $(seq 100); do
            [ "$(since 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure')" = "$mode" ] &&
                [ "$(since 'set_window_geometry')" = "0, 0, 800, 600" ] &&
                [ "$(drawn)" = "800, 600" ] && break
            sleep 0.05
        done
        settled wc -l "$trace" >/dev/null
        check "sway: border $border, decorations drawn by $who" \
            "$(since 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure')" "$mode"
        check "sway: border $border, the whole window" "$(since 'set_window_geometry')" \
            "0, 0, 800, 600"
        check "sway: border $border, the buffer drawn" "$(drawn)" "800, 600"
        check "sway: border $border, of one size" "$(last 'xdg_toplevel[@#][0-9]*\.set_min_size')" \
            "$(last 'xdg_toplevel[@#][0-9]*\.set_max_size')"
    done
fi

# --- Idle: a request traded with the compositor for ever would show here
requests=$(grep -c ' -> ' "$trace")
idle=$(idle_cpu_ms "$program" 3)
sent=$(($(grep -c ' -> ' "$trace") - requests))
echo "$compositor: idle CPU $idle ms in 3 s, $sent requests sent"
if [ "$idle" -le 100 ]; then
    pass "$compositor: idle, the program takes no CPU to speak of"
else
    fail "$compositor: idle, the program took $idle ms of CPU in 3 s"
fi
if [ "$sent" -le 10 ]; then
    pass "$compositor: idle, the program sends nothing to speak of"
else
    fail "$compositor: idle, the program sent $sent requests in 3 s"
fi

# --- Real input: the pointer the X server moves reaches the program through the compositor's
# window on Xvfb. Cage shows the program at the top-left corner of its output; mutter places it
# where it likes. Where, the program itself says: the position of the pointer over its surface.

# pointer_at X Y: moves the pointer to X, Y of the Xvfb screen and prints where over its surface
# the program is told it is ("SX SY"), once the compositor has passed the move on (at most 5 s).
# Nested mutter 43 passes warps of the pointer on only once it has seen a relative motion: the
# pointer comes to X - 1 by a warp, then to X by a relative step, and the program hears of both
# where the pointer is over its surface.
pointer_at() {
    local mark reports
    mark=$(wc -l <"$trace")
    xdotool mousemove $(($1 - 1)) "$2" mousemove_relative 1 0
    for _ in $(seq 100); do
        reports=$(tail -n "+$((mark + 1))" "$trace" |
            grep -o 'wl_pointer[@#][0-9]*\.\(enter([^)]*\|motion([^)]*\)')
        [ "$(echo "$reports" | grep -c .)" -ge 2 ] && break
        sleep 0.05
    done
    # enter(serial, surface, x, y) and motion(time, x, y): the last two, whole pixels
    local report=${reports##*$'\n'}
    [ -n "$report" ] || return 0
    local y=${report##*, } rest=${report%, *}
    local x=${rest##*, }
    echo "${x%%.*} ${y%%.*}"
}
# The surface's top-left corner on the screen, from one move into the middle of the screen (or
# next to it, where the pointer's first step goes there already: a move to where the pointer is
# reports nothing).
centre_x=512 centre_y=384
[ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')" = \
    "$((centre_x - 1)) $centre_y " ] && centre_x=520
read -r surface_x surface_y <<<"$(pointer_at "$centre_x" "$centre_y")"
if [ -z "${surface_y:-}" ]; then
    fail "$compositor: the program is never told where the pointer is"
    kill -TERM "$program"
else
    origin_x=$((centre_x - surface_x)) origin_y=$((centre_y - surface_y))
    echo "$compositor: the program's surface at $origin_x,$origin_y of the screen"
    # click X Y: a left click at client coordinates, inside Qt's own decorations (3 px at the
    # left, 30 px above), once the program knows the pointer is there.
    click() {
        local at
        at=$(pointer_at $((origin_x + 3 + $1)) $((origin_y + 30 + $2)))
        [ "$at" = "$((3 + $1)) $((30 + $2))" ] ||
            echo "$compositor: the pointer reached the program at ${at:-nothing}, not at $((3 + $1)) $((30 + $2))"
        xdotool click 1
    }
    opened() { grep -o '"dersler/[^"]*"' "$files" | tr -d '"' | tr '\n' ' '; }
    click 16 91 # "PHP'ye Giriş", lesson 1
    for _ in $(seq 100); do
        [ -n "$(opened)" ] && break
        sleep 0.05
    done
    check "$compositor: a click on a title opens its lesson" "$(opened)" "dersler/1.txt "
    click 736 537 # "CIKIŞ"
fi
for _ in $(seq 100); do
    [ -s "$status" ] && break
    sleep 0.05
done
check "$compositor: the program ends with status 0" "$(cat "$status" 2>/dev/null)" 0

summary
