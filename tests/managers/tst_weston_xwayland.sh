#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_weston_xwayland.sh BINARY COURSE_DIR
# The real program as an X client of weston's own XWayland, the way it starts under weston by
# default. weston's X11 window manager announces no frame, and draws a shadow of 32 px around
# its frame inside the frame window, where nothing shows. The frame the user sees must be the
# window's 800 x 600, all of it on the screen, and a real click on CIKIŞ ends the program with
# status 0. weston runs nested in the Xvfb of with-x11-session for a pointer (a headless weston
# has none, and its XWayland ends at the first XTEST event). Run it inside
# with-x11-session --wm none --screen 1280x1024: the pointer must be able to leave weston's
# 1024 x 768 window, or weston never hears it come in.
set -uo pipefail
bin=$1
course=$2
wm=weston
. "$(dirname "$0")/../x11/x11lib.sh"

# weston 10's theme: the shadow around its frames.
shadow=32
screen_width=1024 screen_height=768
outer_display=$DISPLAY
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${weston_pid:-}" ] && kill -- "-$weston_pid" 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

setsid env XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman \
    --socket=weston-xwayland --width=$screen_width --height=$screen_height --idle-time=0 \
    --no-config --xwayland >"$runtime/weston.log" 2>&1 &
weston_pid=$!
xwayland=
for _ in $(seq 200); do
    xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -n "$xwayland" ] && break
    sleep 0.05
done
if [ -z "$xwayland" ]; then
    fail "weston's XWayland did not start"
    cat "$runtime/weston.log"
    summary
    exit 1
fi
export DISPLAY=$xwayland
unset WAYLAND_DISPLAY

start || {
    cat "$runtime/weston.log"
    summary
    exit 1
}
outer=$(outer_window "$win")
# frame_seen: the frame window less its shadow, "W H X Y" (position on the screen)
frame_seen() {
    echo "$(($(info "$outer" Width) - 2 * shadow)) $(($(info "$outer" Height) - 2 * shadow))" \
        "$(($(info "$outer" 'Absolute upper-left X') + shadow))" \
        "$(($(info "$outer" 'Absolute upper-left Y') + shadow))"
}
# The program fits its client area to the frame once the manager has drawn it: until then, or
# for at most 10 s.
for _ in $(seq 200); do
    read -r width height x y <<<"$(frame_seen)"
    [ "$width $height" = "800 600" ] && break
    sleep 0.05
done
echo "frame seen $width x $height at $x,$y; client $(info "$win" Width) x $(info "$win" Height)"
check "the frame as it shows, without weston's shadow" "$width x $height" "800 x 600"
if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le $screen_width ] &&
    [ $((y + height)) -le $screen_height ]; then
    pass "the whole window is on the screen"
else
    fail "the window reaches past the screen: $width x $height at $x,$y"
fi

# A real click: the Xvfb pointer moves over weston's window, weston passes it to its XWayland,
# which gives it to the program. weston's coordinates are XWayland's root coordinates.
weston_window=$(DISPLAY=$outer_display xwininfo -root -children |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n1)
if [ -z "$weston_window" ]; then
    fail "no window of weston on the Xvfb"
    summary
    exit 1
fi
origin_x=$(DISPLAY=$outer_display info "$weston_window" 'Absolute upper-left X')
origin_y=$(DISPLAY=$outer_display info "$weston_window" 'Absolute upper-left Y')
target_x=$(($(info "$win" 'Absolute upper-left X') + 736)) # "CIKIŞ"
target_y=$(($(info "$win" 'Absolute upper-left Y') + 537))
# Out of weston's window and back in, or weston takes no notice of the pointer.
DISPLAY=$outer_display xdotool mousemove $((origin_x + screen_width + 100)) \
    $((origin_y + screen_height + 100)) mousemove $((origin_x + target_x)) $((origin_y + target_y))
for _ in $(seq 100); do
    xdotool getmouselocation | grep -q "^x:$target_x y:$target_y " && break
    sleep 0.05
done
check "the pointer reaches the program through weston" \
    "$(xdotool getmouselocation | sed 's/ screen.*//')" "x:$target_x y:$target_y"
DISPLAY=$outer_display xdotool click 1
finish "click on CIKIŞ"

summary
