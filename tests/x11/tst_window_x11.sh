#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_window_x11.sh BINARY COURSE_DIR [openbox|none]
# The real program on a real X server, driven with real input (XTEST through xdotool): the
# outer geometry, the frame it asks for, and the exit status of every way of closing it.
# Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
wm=${3:-openbox}
. "$(dirname "$0")/x11lib.sh"



# --- Geometry and frame
start || exit 1
outer=$(outer_window "$win")
check "outer left" "$(info "$outer" 'Absolute upper-left X')" 0
check "outer top" "$(info "$outer" 'Absolute upper-left Y')" 0
bw=$(info "$outer" 'Border width')
check "outer width" $(($(info "$outer" Width) + 2 * bw)) 800
check "outer height" $(($(info "$outer" Height) + 2 * bw)) 600
cw=$(info "$win" Width)
ch=$(info "$win" Height)
[ "$cw" -ge 793 ] && [ "$ch" -ge 545 ] && pass "client ${cw}x$ch holds the layout" ||
    fail "client ${cw}x$ch is smaller than 793x545"
if [ "$wm" = none ]; then
    check "client is the whole window without a manager" "${cw}x$ch" 800x600
fi
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
check "minimum size" "$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")" "$cw by $ch"
check "maximum size" "$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")" "$cw by $ch"
motif=$(xprop -id "$win" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
IFS=', ' read -r _ mfunctions mdecorations _ <<<"$motif"
# Functions minimise 8 and maximise 16; decorations "all" 1, minimise 32 and maximise 64.
check "no minimise or maximise function" $((mfunctions & 24)) 0
check "no minimise or maximise button" $((mdecorations & 97)) 0
check "close function offered" $((mfunctions & 32)) 32
class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*= //p')
check "window class is the application title" "$class" '"php-dersleri", "php-dersleri"'
# The icon is given once the first frame is on the screen, which on a loaded machine may come
# after the window is found.
icon_sizes() {
    xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '
}
icons_given() { [ -n "$(icon_sizes)" ]; }
until_true 200 icons_given
check "program icon sizes" "$(icon_sizes)" "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) "
check "caption" "$(xprop -id "$win" _NET_WM_NAME | sed -n 's/.*= //p')" "\"$caption\""
check "caption for older bars" "$(xprop -id "$win" WM_NAME | sed -n 's/.*= //p')" "\"$caption\""
# A bar that shows the icon name (icewm's) shows the application title; the others the caption.
check "task-bar entry" "$(xprop -id "$win" _NET_WM_ICON_NAME | sed -n 's/.*= //p')" '"php-dersleri"'
# The desktop entry is matched to the window by its class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$course"/packaging/*.desktop.in)
check "the desktop entry names the window class" "\"$entry_class\", \"$entry_class\"" "$class"

# --- Ways of ending the program, each must give exit status 0
click_client 736 537 # "CIKIŞ"
finish "click on CIKIŞ"

# --- The title follows the executable's name: renamed, the window class changes with it
renamed=$(mktemp -d)
cp "$bin" "$renamed/LESSONS.V2.EXE"
start "$renamed/LESSONS.V2.EXE" && {
    check "renamed executable's window class" "$(xprop -id "$win" WM_CLASS | sed -n 's/.*= //p')" \
        '"LESSONS.V2.EXE", "Lessons"'
    check "renamed executable's task-bar entry" \
        "$(xprop -id "$win" _NET_WM_ICON_NAME | sed -n 's/.*= //p')" '"Lessons"'
    kill -TERM "$pid"
    finish "renamed executable"
}
rm -rf "$renamed"

# --- Minimised from the task bar and restored, the window is where it was, as large
[ "$wm" = openbox ] && start && {
    before=$(xwininfo -id "$(outer_window "$win")" | grep -E 'Absolute|Width|Height' | tr -s ' ')
    xdotool windowminimize --sync "$win"
    xdotool windowactivate --sync "$win"
    sleep 0.2
    after=$(xwininfo -id "$(outer_window "$win")" | grep -E 'Absolute|Width|Height' | tr -s ' ')
    check "restored where it was" "$after" "$before"
    kill -TERM "$pid"
    finish "after restoring"
}

start && { kill -TERM "$pid"; finish "SIGTERM (end of session)"; }
start && { kill -HUP "$pid"; finish "SIGHUP (end of session)"; }
# A session can end while the program is still starting. With the X server stopped the program
# cannot get past connecting to it, so start-up is unfinished for as long as the server stays
# stopped. From the moment the program catches the signal (the dynamic loader runs before
# that), it ends as cleanly then, once it can go on.
# with-x11-session started the server next to this script.
x_pid=$(pgrep -P "$PPID" -x Xvfb)
[ -n "$x_pid" ] || { fail "no Xvfb started by with-x11-session"; summary; exit 1; }
trap 'kill -CONT "$x_pid" 2>/dev/null' EXIT
kill -STOP "$x_pid"
(cd "$course" && exec "$bin") &
pid=$!
caught=no
program=$(readlink -f "$bin")
for _ in $(seq 500); do
    # Only the program's own mask counts: the subshell that becomes it may catch SIGTERM itself
    # until its exec, after which the signal's action is the default again for a while.
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; then
        mask=$(sed -n 's/^SigCgt:\t*//p' "/proc/$pid/status" 2>/dev/null)
        [ -n "$mask" ] && (((0x$mask >> 14) & 1)) && { caught=yes; break; }
    fi
    sleep 0.01
done
check "SIGTERM caught while the X server is stopped" "$caught" yes
kill -TERM "$pid"
sleep 0.2
kill -0 "$pid" 2>/dev/null && pass "alive after SIGTERM during start-up" ||
    fail "killed by SIGTERM during start-up"
kill -CONT "$x_pid"
finish "SIGTERM during start-up"
nocourse=$(mktemp -d)
start "$bin" "$nocourse" && {
    click_client 30 $((76 + 15)) # a lesson title: without a course, the error box comes up
    wait_for_windows 2
    boxes=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    check "error box is up" "$boxes" 2
    kill -TERM "$pid"
    finish "SIGTERM while the error box is up"
}
rmdir "$nocourse"

if [ "$wm" = openbox ]; then
    start && {
        # On a loaded machine openbox can still be busy focusing the window when the keys
        # arrive, and then it drops them: a user would press again, and so does the test.
        for _ in 1 2 3; do
            xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
            for _ in $(seq 40); do
                kill -0 "$pid" 2>/dev/null || break 2
                sleep 0.05
            done
        done
        finish "Alt+F4"
    }
    start && {
        # Openbox's default theme puts the close button at the right end of the title bar.
        read -r ox _ < <(echo "$(info "$(outer_window "$win")" 'Absolute upper-left X') 0")
        xdotool mousemove $((ox + 789)) 10 click 1
        finish "close button of the title bar"
    }
    start && {
        # What a task bar's Close sends.
        wmctrl -i -c "$win"
        finish "close request from the task bar"
    }
fi

summary
