# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the Windows tests: a private Wine prefix drawn as a Windows desktop inside the X
# server, starting the reader there, and clicking and typing into it with real X input. Source it
# inside with-x11-session after setting tools (the folder of wintool.exe) and work (a scratch
# folder that the caller removes).
# shellcheck shell=bash source-path=SCRIPTDIR
# work and tools come from the caller; pid, watcher, geometry, client_x and client_y are set here
# for it.
# shellcheck disable=SC2154,SC2034

# shellcheck source=../support/endtoend.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/endtoend.sh"

# Wine keeps its prefix and its desktop files under HOME: both stay in the scratch folder.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko download prompts, and no menu entries or file associations for the desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
wine_env() { HOME="$work/home" "$@"; }
wine_run() { wine_env wine "$@"; }
# wintool ARGS...: tests/windows/wintool.exe. Where it fails, or where a count comes back empty,
# its status and its complaints (Wine's errors among them) go to the error output, so that a
# failed check shows why its answer is missing.
wintool() {
    local out status
    out=$(WINEDEBUG=err+all wine_run "$tools/wintool.exe" "$@" 2>"$work/wintool.err")
    status=$?
    [ -z "$out" ] || printf '%s\n' "$out" | tr -d '\r'
    if [ "$status" -ne 0 ] || { [ -z "$out" ] && [ "$1" = count ]; }; then
        { echo "wintool $*: status $status"; tail -n 5 "$work/wintool.err"; } >&2
    fi
    return "$status"
}

# fixed_layout WHO: Wine's processes here start with a fixed address layout (setarch -R), or WHO
# says why they must. Debian's Wine has no preloader to hold 0x7ffe0000, where every Windows
# process maps its shared user data, so a Linux heap that lands there leaves the process unable to
# start ("failed to map the shared user data"). The heap starts at random in the gigabyte above
# Wine's loader at 0x7d000000: one start in a few thousand fails, any of the tier's hundreds of
# Wine commands (a setting refused, a count that comes back empty, a window not closed). Without
# randomisation the heap follows the loader, far below that address.
fixed_layout() {
    local personality
    personality=$(</proc/self/personality)
    (((0x$personality & 0x0040000) != 0)) && return 0
    echo "$1: Wine's processes need a fixed address layout: run under setarch -R" \
        "(scripts/test-windows does)" >&2
    return 1
}

# make_prefix WxH: a new prefix with a virtual desktop of that size (1000 x 740 holds the window
# at 100 %), so that Wine draws the window frames itself, the Windows way; and the layout's fonts.
# Says which step failed, if one does.
make_prefix() {
    fixed_layout make_prefix || return 1
    mkdir -p "$work/home" "$WINEPREFIX"
    # The server first, persistent: every process of start-up is its client, and it does not end
    # on its own between them.
    wine_env wineserver --persistent </dev/null >/dev/null 2>&1 ||
        { echo "make_prefix: the Wine server did not start" >&2; return 1; }
    wine_env wineboot --init >"$work/wineboot.log" 2>&1 ||
        { echo "make_prefix: wineboot --init failed" >&2; cat "$work/wineboot.log" >&2; return 1; }
    setting 'HKCU\Software\Wine\Explorer' Desktop REG_SZ Default &&
        setting 'HKCU\Software\Wine\Explorer\Desktops' Default REG_SZ "$1" &&
        setting 'HKCU\Software\Wine\WineDbg' ShowCrashDialog REG_DWORD 0 || return 1
    # The look-alikes Linux uses, under the names the layout asks for.
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" rename dejavu liberation face
    rename="$(dirname "${BASH_SOURCE[0]}")/rename-font"
    dejavu=/usr/share/fonts/truetype/dejavu
    liberation=/usr/share/fonts/truetype/liberation2
    for face in ":Regular:" "-Bold:Bold:b" "-Oblique:Italic:i" "-BoldOblique:Bold Italic:z"; do
        IFS=: read -r file style suffix <<<"$face"
        "$rename" "$dejavu/DejaVuSans$file.ttf" "$fonts/verdana$suffix.ttf" Verdana "$style" ||
            { echo "make_prefix: $dejavu/DejaVuSans$file.ttf not installed" >&2; return 1; }
    done
    for face in "Regular:Regular:" "Bold:Bold:bd" "Italic:Italic:i" "BoldItalic:Bold Italic:bi"; do
        IFS=: read -r file style suffix <<<"$face"
        "$rename" "$liberation/LiberationSans-$file.ttf" "$fonts/arial$suffix.ttf" Arial "$style" ||
            { echo "make_prefix: $liberation/LiberationSans-$file.ttf not installed" >&2
              return 1; }
    done
    # Wine draws the frame's buttons with its own Marlett.
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/" ||
        { echo "make_prefix: no Marlett" >&2; return 1; }
    # The desktop setting holds for desktops made from now on: end the one that start-up made,
    # with the server. Every process ends first, so that the server, with nothing left to end,
    # saves the registry and ends at once: `wineserver --kill` waits 10.5 s for that, then kills
    # the server outright, and the settings are lost with it.
    wine_env wineboot --kill --shutdown >/dev/null 2>&1 ||
        { echo "make_prefix: start-up's programs did not end" >&2; return 1; }
    wine_env wineserver --kill
    wine_env wineserver --wait
    # Kept running between the programs of one test, which then start in a fraction of a second.
    wine_env wineserver --persistent </dev/null >/dev/null 2>&1 ||
        { echo "make_prefix: the Wine server did not start again" >&2; return 1; }
}

setting() { # setting KEY NAME TYPE DATA: a registry value of the prefix
    local status
    # reg writes its own complaint to the standard output, Wine's errors go to the error output:
    # a refusal shows both.
    WINEDEBUG=err+all wine_run reg add "$1" /v "$2" /t "$3" /d "$4" /f >"$work/reg.out" \
        2>"$work/reg.err"
    status=$?
    [ "$status" -ne 0 ] || return 0
    echo "make_prefix: the setting $1\\$2 was refused (status $status)" >&2
    tr -d '\r' <"$work/reg.out" | tail -n 5 >&2
    tail -n 5 "$work/reg.err" >&2
    return 1
}

end_prefix() { wine_env wineserver --kill 2>/dev/null || true; }

# The X window that Wine's desktop is drawn into, and where its top-left is on the X screen.
desktop_origin() {
    local desktop
    desktop=$(xdotool search --onlyvisible --name ' - Wine desktop$' 2>/dev/null | head -n1)
    [ -n "$desktop" ] || return 1
    xwininfo -id "$desktop" |
        sed -n 's/^ *Absolute upper-left [XY]: *//p' | tr '\n' ' '
}

# start EXE DIR [ENV...]: the program in working folder DIR; sets pid, and client_x/client_y,
# the client area's top-left on the X screen. Wine's file trace goes to $work/trace.
start() {
    local exe=$1 dir=$2
    shift 2
    (cd "$dir" && exec env "$@" HOME="$work/home" WINEDEBUG=trace+file wine "$exe" \
        2>"$work/trace") &
    pid=$!
    settle && watch_exit
}

# watch_exit: from now on, wintool holds the program's process and writes how it ends, as
# Windows reports it, to $work/exitcode (finish reads it); sets watcher.
watch_exit() {
    wine_run "$tools/wintool.exe" exitcode "$caption" >"$work/exitcode" 2>/dev/null &
    watcher=$!
    for _ in $(seq 200); do
        grep -q '^watching' "$work/exitcode" && return
        kill -0 "$watcher" 2>/dev/null || break
        sleep 0.05
    done
    fail "the program's end is not watched"
    return 1
}

# settle: the window is up and drawn; its client area is located on the X screen.
settle() {
    local found
    found=$(wintool find "$caption") || { fail "window did not appear"; return 1; }
    geometry=$found
    read -r _ cx cy _ < <(grep '^client' <<<"$found")
    local origin
    origin=$(desktop_origin) || { fail "no Wine desktop"; return 1; }
    read -r dx dy <<<"$origin"
    client_x=$((dx + cx))
    client_y=$((dy + cy))
    sleep 0.5
}

click_client() { # click_client X Y: a left click at client coordinates
    xdotool mousemove $((client_x + $1)) $((client_y + $2)) click 1
    sleep 0.3
}

# finish NAME: the program ($pid) ends by itself within 10 s, the longer wait that Wine needs,
# with status 0 as Windows reports it. Not Wine's own status: its server kills the Linux process
# of a program that has ended but is slow to go (a loaded machine), which then reads as SIGKILL.
finish() {
    ends_within "$1" 10 "$pid" && true
    # The watcher's last line comes as soon as the process has ended.
    ends_within "$1: its watcher" 10 "$watcher" && true
    check "$1: exit status" "$(tr -d '\r' <"$work/exitcode" | sed -n 's/^exit //p')" 0
}

# boxes: how many error boxes (captioned with the application title) are up
boxes() { wintool count "$1"; }
wait_for_boxes() { # wait_for_boxes TITLE N
    for _ in $(seq 40); do
        [ "$(boxes "$1")" = "$2" ] && return
        sleep 0.1
    done
}

# The text a lesson file shows: Windows-1254 decoded, one LF per line break.
lesson_text() {
    iconv -f CP1254 -t UTF-8 "$1" | sed 's/\r$//' | tr '\r' '\n'
}
