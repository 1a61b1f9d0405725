#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_environment_x11.sh BINARY COURSE_DIR
# The reader in environments a desktop seldom offers but a user can have. Without a display it
# can reach, it says so in one line on stderr and exits with status 1 (no abort, no core dump).
# With a font configuration whose stand-in for the wanted families has none of the text's
# glyphs, the titles and footer commands are still drawn, in whatever font the system has for
# them, as the lesson view draws its text. From a bare environment (no locale at all) it starts
# silently and reads its lessons all the same. Run it inside with-x11-session.
set -uo pipefail
bin=$1
course=$2
wm=${3:-none}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- No display: started as a user would, with each way the display can be out of reach
mkdir -m 700 "$work/runtime"
started() { # started ENV-ARGUMENTS...: stderr in $work/stderr, the exit status in $status
    (cd "$course" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
        XDG_RUNTIME_DIR="$work/runtime" timeout 20 "$bin") 2>"$work/stderr" >/dev/null
    status=$?
}
no_display() { # no_display NAME LINE ENV-ARGUMENTS...: that one line on stderr, status 1
    local name=$1 line=$2
    shift 2
    started "$@"
    check "$name: exit status" "$status" 1
    check "$name: the line" "$(cat "$work/stderr")" "$line"
}
no_display "a display nobody serves" 'php-dersleri: cannot reach the display ":nowhere"' \
    DISPLAY=:nowhere
no_display "no DISPLAY at all" 'php-dersleri: cannot reach the display (DISPLAY is not set)' \
    -u DISPLAY
no_display "a Wayland session whose compositor is gone" \
    'php-dersleri: cannot reach the Wayland display "phpd-no-compositor"' \
    -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=phpd-no-compositor
no_display "Wayland named, its compositor gone, an X server there" \
    'php-dersleri: cannot reach the Wayland display "phpd-no-compositor"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=phpd-no-compositor DISPLAY=:nowhere

# A platform Qt has no plugin for: not a display out of reach. Qt's own words follow the line,
# and they name the plugins there are.
started QT_QPA_PLATFORM=bogus
check "no such plugin: exit status" "$status" 1
check "no such plugin: the line" "$(head -n1 "$work/stderr")" \
    'php-dersleri: the Qt platform plugin "bogus" is missing'
check "no such plugin: Qt's reason" "$(sed -n 2p "$work/stderr")" \
    'Could not find the Qt platform plugin "bogus" in ""'
grep -q '^Available platform plugins are: .*xcb' "$work/stderr" &&
    pass "no such plugin: the plugins there are" ||
    fail "no such plugin: Qt's list of plugins is missing: $(head -c 500 "$work/stderr")"

# --- A bare environment (env -i: no LANG, so the "C" locale, ASCII), with only what a session
# gives every program (the display, HOME, XDG_RUNTIME_DIR, the session bus): the reader starts without a word on stderr, shows a lesson's Turkish
# letters as the file's code page has them (its decoding is its own, not the locale's), and the
# opener of a web address gets that same environment, nothing the reader chose for itself.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
env | grep -v '^_=' | LC_ALL=C sort >"$work/opener-environment"
OPENER
chmod +x "$work/bin/xdg-open"
# (The session's bus as the X11 tests have it: none, rather than one D-Bus would start itself
# from the display.)
bare=(DISPLAY="$DISPLAY" HOME="$HOME" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:/usr/bin:/bin"
      DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
[ -z "${XAUTHORITY:-}" ] || bare+=(XAUTHORITY="$XAUTHORITY")
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!v:-}" ] || bare+=("$v=${!v}")
done
# environment_run NAME [VARIABLE=VALUE...]: the reader started with the bare environment and
# those, a lesson shown, a web address opened and CIKIŞ clicked.
environment_run() {
    local name=$1 environment=("${bare[@]}" "${@:2}")
    rm -f "$work/opener-environment"
    start "$bin" "$course" "$PATH" env -i "${environment[@]}" 2>"$work/bare-stderr" || return 1
    click_client 16 91 # "PHP'ye Giriş", lesson 1
    click_client 400 300
    xdotool key ctrl+a ctrl+c
    local expected shown
    expected=$(iconv -f WINDOWS-1254 -t UTF-8 "$course/dersler/1.txt" | tr -d '\r')
    shown=
    for _ in $(seq 40); do
        shown=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$shown" ] && break
        sleep 0.05
    done
    if [ "$shown" = "$expected" ]; then
        pass "$name: the lesson's Turkish letters are the file's"
    else
        fail "$name: the lesson view does not show dersler/1.txt; it starts: $(printf '%s' "$shown" | head -c 200)"
    fi
    click_client 100 30                # the logo: the courses page
    click_client 222 $((76 + 110))     # "PHP"
    for _ in $(seq 60); do
        [ -s "$work/opener-environment" ] && break
        sleep 0.05
    done
    check "$name: the opener gets the reader's environment" \
        "$(grep -v '^PWD=\|^SHLVL=' "$work/opener-environment")" \
        "$(printf '%s\n' "${environment[@]}" | LC_ALL=C sort)"
    click_client 736 537 # "CIKIŞ"
    finish "$name"
    check "$name: nothing on stderr" "$(cat "$work/bare-stderr")" ""
}
environment_run "bare environment" || { summary; exit 1; }
# A character type the user chose, not UTF-8 ("POSIX"): the reader runs in UTF-8 all the same,
# silent, and what it starts gets the user's choice back.
environment_run "LC_CTYPE=POSIX chosen" LC_CTYPE=POSIX || { summary; exit 1; }

# --- No usable font: the desktop's stand-in for Verdana and Arial is a face without the
# text's glyphs (a colour emoji font), and one other font is installed.
emoji=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
other=/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
for f in "$emoji" "$other"; do
    [ -f "$f" ] || { fail "font $f is not installed"; summary; exit 1; }
done
mkdir "$work/fonts"
ln -s "$emoji" "$other" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
  <match><test name="family"><string>Verdana</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Noto Color Emoji</string></edit></match>
  <match><test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Noto Color Emoji</string></edit></match>
</fontconfig>
CONF

# drawn NAME XWD X Y W H: the rectangle (window coordinates) of a window dump holds ink, pixels
# other than its most common colour (the background).
drawn() {
    local count
    count=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
size, bpp, stride, colours = h[0], h[11], h[12], h[19]
pixels = data[size + 12 * colours:]
x, y, w, hh = map(int, sys.argv[2:6])
step = bpp // 8
seen = [pixels[r * stride + c * step:r * stride + c * step + 3]
        for r in range(y, y + hh) for c in range(x, x + w)]
background = max(set(seen), key=seen.count)
print(sum(p != background for p in seen))' "${@:2}") || { fail "$1: cannot read $2"; return; }
    if [ "$count" -gt 30 ]; then pass "$1 ($count pixels of ink)"; else fail "$1: $count pixels of ink"; fi
}

export FONTCONFIG_FILE=$work/fonts.conf
start "$bin" "$course" || { summary; exit 1; }
unset FONTCONFIG_FILE
xwd -id "$win" -silent >"$work/contents.xwd"
# "PHP ve Veritabanı" (Label3, a plain title at 12, 23 on the page) and "CIKIŞ" (Label55).
drawn "a lesson title is drawn" "$work/contents.xwd" 12 100 70 12
drawn "a footer command is drawn" "$work/contents.xwd" 716 530 30 14
# The lesson view draws its text in the same fonts, through Qt's own fallback.
click_client 30 $((76 + 28))
xwd -id "$win" -silent >"$work/lesson.xwd"
drawn "the lesson view draws its text too" "$work/lesson.xwd" 4 80 200 14
click_client 736 537 # "CIKIŞ"
finish "with a stand-in font without the glyphs"

summary
