#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_links_x11.sh BINARY COURSE_DIR SITE_BASE_URL
# The real hand-off of web addresses to the desktop: a recording xdg-open first in PATH must
# receive each clicked address unchanged, as its only argument, and the environment the user
# started the reader with: the platform the reader picks for itself (X11 in a Wayland session)
# is not handed on to the opener and the browser it starts. With no opener at all a click
# brings no message and the program carries on. Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
site=$3
wm=openbox
. "$(dirname "$0")/x11lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/empty"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
# One line with the number of arguments, then one line per argument.
{ echo "\$#"; for a in "\$@"; do echo "\$a"; done; } >>"$work/opened"
echo "QT_QPA_PLATFORM=\${QT_QPA_PLATFORM-unset}" >>"$work/environment"
OPENER
chmod +x "$work/bin/xdg-open"
# Qt would prefer a browser named in these over xdg-open.
unset BROWSER DEFAULT_BROWSER

# Page positions plus the page's top (76), a few pixels into each control.
courses_page() { click_client 100 30; }              # the logo
click_php_title() { click_client 222 $((76 + 110)); } # "PHP", Label60 at 216, 104
click_js_dersler() { click_client 362 $((76 + 44)); } # "Dersler" of JAVASCRIPT, Label72
wait_for_lines() {
    for _ in $(seq 60); do
        [ -f "$work/opened" ] && [ "$(wc -l <"$work/opened")" -ge "$1" ] && return
        sleep 0.05
    done
}
quit() { # quit NAME: "CIKIŞ" ends the program with status 0
    click_client 736 537
    finish "$1"
}

# --- With a recording opener
start "$bin" "$course" "$work/bin:/usr/bin:/bin" || exit 1
courses_page
click_php_title
wait_for_lines 2
click_js_dersler
wait_for_lines 4
expected=$(printf '1\n%s\n1\n%s' "$site/default.asp?bolum=php" \
    "$site/default.asp?bolum=javascript&konu=dersler")
check "opener received exactly the addresses, one argument each" "$(cat "$work/opened")" "$expected"
quit "with an opener"
check "the opener has the user's own platform choice" "$(sort -u "$work/environment")" \
    QT_QPA_PLATFORM=xcb

# --- In a Wayland session with an X server: the reader picks X11 for itself alone
rm -f "$work/opened" "$work/environment"
user_platform=$QT_QPA_PLATFORM
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=phpd-no-compositor
start "$bin" "$course" "$work/bin:/usr/bin:/bin" || exit 1 # its window is an X11 one
export QT_QPA_PLATFORM=$user_platform
unset XDG_SESSION_TYPE WAYLAND_DISPLAY
courses_page
click_php_title
wait_for_lines 2
check "the opener does not inherit the reader's platform" "$(cat "$work/environment" 2>/dev/null)" \
    QT_QPA_PLATFORM=unset
quit "in a Wayland session"

# --- With no opener anywhere on PATH
start "$bin" "$course" "$work/empty" || exit 1
courses_page
click_php_title
sleep 0.5
check "no message comes up" "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" 1
click_js_dersler
check "the program is still running" "$(kill -0 "$pid" 2>/dev/null && echo yes)" yes
quit "without an opener"

summary
