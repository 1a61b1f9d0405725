#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_scale_wine.sh EXE TOOLS_DIR COURSE_DIR
# The window at 100, 125, 150 and 200 % (LogPixels 96, 120, 144, 192), as Windows reports it:
# the outer rectangle (GetWindowRect) exactly at 0,0 and the scale times 800 x 600 device pixels,
# a dialog frame whose title bar shows no icon (read from the screen), and the per-monitor DPI
# awareness that the manifest and Qt both ask for. Then the running window told of a new scale
# (WM_DPICHANGED, as Windows sends it when the window reaches a monitor of another scale) and
# dragged by its title bar with real X input: the window takes the new device rectangle, and
# stays where the user puts it. Run it inside with-x11-session on a screen of 1800 x 1400 at least.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
exe=$(realpath "$1")
tools=$(realpath "$2")
course=$(realpath "$3")
work=$(mktemp -d)
trap 'end_prefix; rm -rf "$work"' EXIT
# shellcheck source=winelib.sh
. "$(dirname "$0")/winelib.sh"

make_prefix 1700x1300 || {
    fail "the Wine prefix could not be made with the layout's fonts"
    summary
    exit
}

# dpi_changed DPI LEFT TOP WIDTH HEIGHT: the window told that its scale is now DPI, with the
# rectangle Windows suggests; prints its outer rectangle once it has answered.
dpi_changed() { wintool dpichanged "$caption" "$@"; }

# --- The running window: a scale change, a drag by its title bar (at 100 %, the prefix's own)
start "$exe" "$course" || { summary; exit; }
# Windows suggests a rectangle of its own (here one that moved with the monitor's origin): the
# window keeps the layout's place, the corner, and takes the layout's size in the new pixels.
check "after a change to 150 %, the outer rectangle" "$(dpi_changed 144 100 100 1200 900)" \
    "0 0 1200 900"
check "and back to 100 %" "$(dpi_changed 96 100 100 800 600)" "0 0 800 600"
# Dragged by the caption from 300,10 to 500,210 of the Wine desktop, in steps, as a hand does:
# each step once Windows' move loop has the window and the window has followed the one before
# (a loaded machine may take the button long after the pointer has gone on).
read -r dx dy < <(desktop_origin)
xdotool mousemove $((dx + 300)) $((dy + 10)) mousedown 1
wintool movesize "$caption" >/dev/null
for step in "350 60 50 50" "450 160 150 150" "500 210 200 200"; do
    read -r px py wx wy <<<"$step"
    xdotool mousemove $((dx + px)) $((dy + py))
    wintool rect "$caption" "$wx" "$wy" 800 600 >/dev/null
done
xdotool mouseup 1
check "dragged by the title bar, it stays where it is put" \
    "$(wintool rect "$caption" 200 200 800 600)" "200 200 800 600"
# Moved by the user, the window goes where Windows suggests, in the new size.
check "moved, then changed to 150 %, where Windows suggests" "$(dpi_changed 144 300 250 1200 900)" \
    "300 250 1200 900"
wintool close "$caption"
finish "the window moved and scaled"

for dpi in 96 120 144 192; do
    wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    start "$exe" "$course" || continue
    scale="at $((dpi * 100 / 96)) %"
    read -r _ ox oy ow oh < <(grep '^outer' <<<"$geometry")
    check "the outer rectangle $scale" "$ox $oy $ow $oh" \
        "0 0 $((800 * dpi / 96)) $((600 * dpi / 96))"
    check "per-monitor DPI awareness $scale" "$(grep '^awareness' <<<"$geometry")" "awareness 2"
    check "a dialog frame $scale" "$(wintool icons "$caption" | cut -d' ' -f1,2)" "dlgmodalframe 1"
    check "no icon in the title bar $scale" "$(wintool captionicon "$caption")" 0
    wintool close "$caption"
    finish "the window $scale"
done

summary
