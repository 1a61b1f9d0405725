#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_errorbox_x11.sh BINARY COURSE_DIR [icccm]
# The error box on a real window manager: what its frame offers (close, and no maximise,
# resize or minimise button), and that minimising it anyway (openbox still offers it, and
# takes the main window down with it) brings both straight back, so the program is never
# left hidden behind a box nobody can see. Run it inside with-x11-session. With icccm, under
# --wm none, the manager is the tests' own (tests/support/busywm.py) as one that knows only the
# ICCCM: asking to activate a minimised window does nothing there, only mapping it again brings
# it back.
set -uo pipefail
bin=$1
course=$2
mode=${3:-openbox}
wm=openbox
[ "$mode" = icccm ] && wm=none
. "$(dirname "$0")/x11lib.sh"

nocourse=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$nocourse"' EXIT
viewable() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
box_up() { [ "$(viewable "$box")" = IsViewable ]; }
windows_up() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
box_gone() { [ "$(windows_up)" = 1 ]; }

if [ "$mode" = icccm ]; then
    wm_log=$nocourse/busywm.log
    /usr/bin/python3 "$(dirname "$0")/../support/busywm.py" 0 2,2,20,2 "$wm_log" &
    until_true 200 grep -q '^ready' "$wm_log" || fail "the test manager did not start"
    # The focus is another program's (the root window's here) and this manager gives it to no
    # one, so the window is never active, and the box that comes up on a press has no owner to
    # close with the window: the end of the session must end the box's loop too.
    xdotool windowfocus --sync "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
    start "$bin" "$nocourse" || exit 1
    click_client 30 $((76 + 15))
    wait_for_windows 2
    check "with the window not active, the error box is up" "$(windows_up)" 2
    kill -TERM "$pid"
    finish "SIGTERM with the error box up"
fi
start "$bin" "$nocourse" || exit 1
click_client 30 $((76 + 15)) # a lesson title: without a course, the error box comes up
wait_for_windows 2
box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | head -n1)
[ -n "$box" ] || { fail "no error box"; kill "$pid"; summary; exit 1; }

if [ "$mode" = icccm ]; then
    xdotool windowminimize "$box"
    until_true 200 grep -q "^iconified $(printf '%#x' "$box")" "$wm_log" ||
        fail "the test manager did not minimise the box"
    until_true 100 box_up
    check "minimised where activating does not bring it back, the box comes back" \
        "$(viewable "$box")" IsViewable
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    until_true 100 box_gone
    check "Enter dismisses it" "$(windows_up)" 1
    # A click this soon may still meet the box's loop on its way out: the session ends it.
    kill -TERM "$pid"
    finish "after the error box: SIGTERM"
    summary
    exit
fi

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
