#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_installed_x11.sh BUILD_DIR SOURCE_DIR
# The installed program, started the way its menu entry says, by a launcher that ignores Path=
# and runs from /: it must come up in the installed course and show a lesson's text. The
# install prefix has a space in it, so the entry's quoting is part of what is tried. Run it
# inside with-x11-session.
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
wm=openbox
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/x11/x11lib.sh"
entry_value() { "$here/desktopentry.py" value "$1" "$2"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/a prefix/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install --prefix"; summary; exit 1; }
entry=$(find "$prefix/share/applications" -name '*.desktop')
course="$prefix/share/php-dersleri"
check "Path= names the installed course" "$(entry_value "$entry" Path)" "$course"
check "TryExec= names the installed program" "$(entry_value "$entry" TryExec)" "$prefix/bin/php-dersleri"

mapfile -t argv < <("$here/desktopentry.py" argv "$entry")
echo "Exec as GLib's launcher runs it:$(printf ' [%s]' "${argv[@]}")"
last=$((${#argv[@]} - 1))
# start runs its wrapper words and then the program, so this is argv word for word.
start "${argv[$last]}" / "$PATH" "${argv[@]:0:$last}" || { summary; exit 1; }
check "working directory" "$(readlink "/proc/$pid/cwd")" "$course"

click_client 16 91 # the first title, "PHP'ye Giriş"
check "no error box" "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" 1
# The lesson view is an ordinary editable text: select all of it and copy it out.
click_client 400 300
xdotool key ctrl+a ctrl+c
expected=$(iconv -f WINDOWS-1254 -t UTF-8 "$source/dersler/1.txt" | tr -d '\r')
# The copy is done once the clipboard holds the text (at most 5 s).
for _ in $(seq 100); do
    shown=$(xclip -selection clipboard -o 2>/dev/null)
    [ "$shown" = "$expected" ] && break
    sleep 0.05
done
if [ "$shown" = "$expected" ]; then
    pass "the lesson view shows dersler/1.txt"
else
    fail "the lesson view does not show dersler/1.txt; it starts: $(printf '%s' "$shown" | head -c 200)"
fi
click_client 736 537 # "CIKIŞ"
finish "installed program"
summary
