#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_errorbox_x11.sh BINARY COURSE_DIR
# The error box on a real window manager: what its frame offers (close, and no maximise,
# resize or minimise button), and that minimising it anyway (openbox still offers it, and
# takes the main window down with it) brings both straight back, so the program is never
# left hidden behind a box nobody can see. Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
wm=openbox
. "$(dirname "$0")/x11lib.sh"

nocourse=$(mktemp -d)
trap 'rm -rf "$nocourse"' EXIT
viewable() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }

start "$bin" "$nocourse" || exit 1
click_client 30 $((76 + 15)) # a lesson title: without a course, the error box comes up
wait_for_windows 2
box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | head -n1)
[ -n "$box" ] || { fail "no error box"; kill "$pid"; summary; exit 1; }

actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
case $actions in *_NET_WM_ACTION_CLOSE*) pass "the box can be closed" ;;
    *) fail "no close action: $actions" ;; esac
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    case $actions in *_NET_WM_ACTION_$action*) fail "the box offers $action" ;;
        *) pass "no $action" ;; esac
done
motif=$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
IFS=', ' read -r _ mfunctions mdecorations _ <<<"$motif"
check "box asks for no minimise or maximise function" $((mfunctions & 24)) 0
check "box asks for no minimise or maximise button" $((mdecorations & 97)) 0
hints=$(xprop -id "$box" WM_NORMAL_HINTS)
check "box has a fixed size" "$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")" \
    "$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")"

xdotool windowminimize "$box"
sleep 0.6
check "minimised, the box comes back" "$(viewable "$box")" IsViewable
check "and so does the window" "$(viewable "$win")" IsViewable

xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
sleep 0.3
check "Enter dismisses it" "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" 1
click_client 736 537 # "CIKIŞ"
finish "after the error box"
summary
