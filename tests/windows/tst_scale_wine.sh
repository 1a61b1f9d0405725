#!/usr/bin/env bash
# tst_scale_wine.sh EXE TOOLS_DIR COURSE_DIR
# The window at 100, 125, 150 and 200 % (LogPixels 96, 120, 144, 192), as Windows reports it:
# the outer rectangle (GetWindowRect) exactly at 0,0 and the scale times 800 x 600 device pixels,
# a dialog frame whose title bar shows no icon (read from the screen), and the per-monitor DPI
# awareness that the manifest and Qt both ask for. Run it inside with-x11-session on a screen
# of 1800 x 1400 at least.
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
