#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# shoot-pages.sh PROGRAM COURSE_DIR OUT_DIR
# Inside an X session with openbox (with-x11-session --wm openbox): the real program started in
# COURSE_DIR, and a picture of each of its three pages, the whole window with its frame (800 x 600
# at the screen's top-left), as OUT_DIR/contents.png, lesson.png and courses.png. scripts/screenshots
# writes docs/'s pictures with it; x11_pictures compares docs/'s with new ones.
set -uo pipefail
bin=$1 course=$2 out=$3 wm=openbox
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FONTCONFIG_FILE=$here/pictures-fonts.conf
start || exit 1

# grab NAME: the screen once two dumps in a row are the same (the page drawn; at most 5 s), with
# the pointer parked outside the window so that no hover state is drawn.
grab() {
    local last="" now
    xdotool mousemove 1000 700
    for _ in $(seq 100); do
        xwd -root -silent >"$work/screen.xwd"
        now=$(sha256sum <"$work/screen.xwd")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.05
    done
    "$here/../support/pictures.py" png "$work/screen.xwd" 0 0 800 600 "$out/$1.png"
}
grab contents
click_client 175 $((76 + 86)) # a lesson with a longer example
grab lesson
click_client 100 30 # the logo leads to the courses page
grab courses
click_client 736 537 # "CIKIŞ"
finish "the pictures taken"
summary >/dev/null
