#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_reader_wine.sh EXE TOOLS_DIR COURSE_DIR SITE_BASE_URL [SCREENSHOT_DIR]
# The Windows program under Wine, in a Wine desktop on Xvfb with openbox, driven with real X
# input: caption and outer geometry, a title opening its lesson (Wine's file trace) and showing
# its text, the error box for a missing lesson, a link reaching xdg-open, and the exit status of
# CIKIŞ, the close box and the end of the session. With SCREENSHOT_DIR, pictures of the three
# pages go there. Run it inside with-x11-session.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
exe=$(realpath "$1")
tools=$(realpath "$2")
course=$(realpath "$3")
site=$4
shots=${5:-}
work=$(mktemp -d)
trap 'end_prefix; rm -rf "$work"' EXIT
# shellcheck source=winelib.sh
. "$(dirname "$0")/winelib.sh"

mkdir -p "$work/bin" "$work/empty"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
# One line with the number of arguments, then one line per argument.
{ echo "\$#"; for a in "\$@"; do echo "\$a"; done; } >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
unset BROWSER DEFAULT_BROWSER

make_prefix 1000x740 || {
    fail "the Wine prefix could not be made with the layout's fonts"
    summary
    exit
}

title() { click_client $(($1 + 4)) $((76 + $2 + 6)); } # title X Y: a title at its page position
contents() { click_client 600 537; }                   # "İÇİNDEKİLER"
quit() { click_client 736 537; }                       # "CIKIŞ"
shot() { # shot NAME: the window's outer 800 x 600 as docs/windows-NAME.png
    [ -n "$shots" ] || return 0
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "800x600+$((client_x - cx))+$((client_y - cy))" +repage \
        "$shots/windows-$1.png"
}
# Files the program opened under dersler, in order, with the access and sharing asked for.
opened() {
    sed -n 's/.*NtCreateFile.*access=\([0-9a-f]*\).*name=L"[^"]*\\dersler\\*\([^"\\]*\)".*sharing=\([0-9a-f]*\).*/\2 \1 \3/p' \
        "$work/trace"
}
copy_view() { # the lesson view's text, through the clipboard
    click_client 400 300
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    wintool clipboard
}

# --- The window: caption, outer geometry, frame. Started from what looks like a Wayland
# session: Wine passes the variables on, and the Windows program must not act on them.
start "$exe" "$course" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 || exit 1
read -r _ ox oy ow oh < <(grep '^outer' <<<"$geometry")
check "outer geometry" "$ox $oy $ow $oh" "0 0 800 600"
read -r _ _ _ cw ch < <(grep '^client' <<<"$geometry")
if [ "$cw" -ge 793 ] && [ "$ch" -ge 545 ] && [ "$cw" -lt 800 ] && [ "$ch" -lt 600 ]; then
    pass "client ${cw}x$ch: what the frame leaves, and room for the layout"
else
    fail "client ${cw}x$ch"
fi
check "frame buttons and sizing" "$(grep '^minimize' <<<"$geometry")" \
    "minimize 0 maximize 0 sizing 0 sysmenu 1"
# A dialog frame, whose title bar shows no icon: the screen shows none where Windows draws it.
check "a dialog frame (WS_EX_DLGMODALFRAME)" "$(wintool icons "$caption" | cut -d' ' -f1,2)" \
    "dlgmodalframe 1"
check "no icon in the title bar, on the screen" "$(wintool captionicon "$caption")" 0
shot contents

# --- Titles open their own lessons, read only, shared with readers only, and show their text
title 12 9 # "PHP'ye Giriş", lesson 1
shot lesson
check "lesson 1 is shown" "$(copy_view)" "$(lesson_text "$course/dersler/1.txt")"
contents
title 175 332 # "Nesneler", lesson 49
contents
title 609 402 # "PHP Kaynakları", lesson 107
check "lesson 107 is shown" "$(copy_view)" "$(lesson_text "$course/dersler/107.txt")"
check "files opened, in order" "$(opened | cut -d' ' -f1 | tr '\n' ' ')" "1.txt 49.txt 107.txt "
# GENERIC_READ (with Wine's SYNCHRONIZE and attribute read), never a write right; shared with
# readers only (FILE_SHARE_READ), so that nobody writes to it while it is read.
check "opened for reading only, shared with readers only" "$(opened | cut -d' ' -f2,3 | sort -u)" \
    "80100080 00000001"

# --- The courses page, and a link through the system's URL handler to xdg-open
click_client 100 30 # the logo
shot courses
quit
finish "CIKIŞ"

start "$exe" "$course" PATH="$work/bin:$PATH" || exit 1
click_client 100 30
click_client 222 $((76 + 110)) # "PHP"
for _ in $(seq 100); do
    [ -s "$work/opened" ] && break
    sleep 0.1
done
check "xdg-open received the address as its one argument" "$(cat "$work/opened" 2>/dev/null)" \
    "$(printf '1\n%s' "$site/default.asp?bolum=php")"
# --- The close box ends the program too
read -r bx by < <(wintool closebox "$caption")
read -r dx dy < <(desktop_origin)
xdotool mousemove $((dx + bx)) $((dy + by)) click 1
finish "close box"

# --- A missing lesson: the error box, with the message and a full stop; Enter dismisses it
start "$exe" "$work/empty" || exit 1
box=php-dersleri # the title: the executable's name
title 12 9
wait_for_boxes "$box" 1
check "the error box is up" "$(boxes "$box")" 1
xdotool key ctrl+c # a message box copies its caption and text
sleep 0.3
check "the error box's text" "$(wintool clipboard | grep -v -e '^---' -e '^OK *$' | grep .)" \
    "$(printf '%s\n%s' "$box" 'Cannot open file dersler/1.txt.')"
xdotool key Return
wait_for_boxes "$box" 0
check "Enter dismisses it" "$(boxes "$box")" 0
title 12 9
wait_for_boxes "$box" 1
check "the title can be clicked again" "$(boxes "$box")" 1
xdotool key Return
wait_for_boxes "$box" 0

# --- An end of the session another program refused: the session goes on, and so does the reader
wintool endsession "$caption" 0 >/dev/null
check "the end of the session called off, the reader is still up" "$(wintool count "$caption")" 1

# --- The end of the session (log-off, shut-down) ends it with status 0
wine_run wineboot --end-session >/dev/null 2>&1
finish "end of session"

summary
