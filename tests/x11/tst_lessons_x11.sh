#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_lessons_x11.sh BINARY COURSE_DIR
# Lessons through the real program with real input: a click on a title opens that lesson's file
# by its relative path and nothing else; without the file the error box comes up, Enter
# dismisses it, and the contents page is still there. The files opened are watched with strace.
# Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
wm=openbox
. "$(dirname "$0")/x11lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# start_traced DIR: the program under strace, recording the files it opens
start_traced() { start "$bin" "$1" "$PATH" strace -f -qq -e trace=openat,open -o "$work/trace"; }
# Windows of the program: strace is the process started, so they are found by window class.
windows() { xdotool search --onlyvisible --class '^php-dersleri$' 2>/dev/null | wc -l; }
wait_for_box() {
    for _ in $(seq 100); do
        [ "$(windows)" -ge 2 ] && return
        sleep 0.05
    done
}
opened_lessons() { grep -o '"[^"]*dersler/[^"]*"' "$work/trace" | tr -d '"' | tr '\n' ' '; }
title() { click_client $(($1 + 4)) $((76 + $2 + 6)); } # title X Y: a title at its page position
contents() { click_client 600 537; }                   # "İÇİNDEKİLER"

# --- Titles open their own lessons, by relative path
start_traced "$course" || exit 1
title 12 9 # "PHP'ye Giriş", lesson 1
contents
title 175 332 # "Nesneler", lesson 49
contents
title 175 20 # "Döngüler", lesson 29
contents
title 609 402 # "PHP Kaynakları", lesson 107
check "files opened, in order" "$(opened_lessons)" \
    "dersler/1.txt dersler/49.txt dersler/29.txt dersler/107.txt "
grep 'dersler/1.txt' "$work/trace" | grep -q 'O_RDONLY' && pass "opened read-only" ||
    fail "dersler/1.txt not opened read-only: $(grep 'dersler/1.txt' "$work/trace")"
if grep -E 'dersler/[0-9]+\.txt' "$work/trace" | grep -qE 'O_WRONLY|O_RDWR|O_CREAT'; then
    fail "a lesson was opened for writing"
else
    pass "no lesson opened for writing"
fi
click_client 736 537 # "CIKIŞ"
finish "after reading lessons"

# --- Without the course: the error box, dismissed from the keyboard
: >"$work/trace"
start_traced "$work" || exit 1
title 12 9
wait_for_box
check "error box is up" "$(windows)" 2
xdotool key Return
sleep 0.3
check "Enter dismisses it" "$(windows)" 1
title 12 9 # the same title again: the box again
wait_for_box
check "the title can be clicked again" "$(windows)" 2
xdotool key Return
sleep 0.3
click_client 736 537
finish "after the error box"

summary
