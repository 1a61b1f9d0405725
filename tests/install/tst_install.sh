#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_install.sh BUILD_DIR SOURCE_DIR
# An install into a staging folder (DESTDIR) holds the program, the course byte for byte, icons
# of every size at their sizes, a menu entry named after the AppStream id, metainfo, manual page,
# copyright and changelog; the entry and the metainfo pass their validators, GLib launches the
# entry's command with the folders of the prefix whatever their names, and nothing names the
# build or source folders.
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/x11/x11lib.sh"
# The menu entry as GLib reads it and its launcher runs it.
entry_value() { "$here/desktopentry.py" value "$1" "$2"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/dest" cmake --install "$build" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "DESTDIR install"; summary; exit 1; }
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root="$work/dest$prefix"

[ -x "$root/bin/php-dersleri" ] && pass "program in bin" || fail "no executable $root/bin/php-dersleri"

# --- The course: exactly the repository's 107 files, unchanged
course="$root/share/php-dersleri/dersler"
check "lesson files" "$(find "$course" -type f | wc -l)" 107
differ=0
for n in $(seq 107); do
    cmp -s "$source/dersler/$n.txt" "$course/$n.txt" || { differ=1; fail "dersler/$n.txt differs"; }
done
[ $differ -eq 0 ] && pass "107 lessons byte-identical"

# --- Icons: a PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for s in 16 32 48 128 256; do
    icon="$root/share/icons/hicolor/${s}x${s}/apps/php-dersleri.png"
    if [ -f "$icon" ]; then check "icon ${s}x${s}" "$(png_size "$icon")" "${s}x${s}"; else fail "no $icon"; fi
done

# --- Menu entry and metainfo
metainfo=$(find "$root/share/metainfo" -name '*.metainfo.xml')
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -n1)
check "metainfo file named after its id" "$(basename "$metainfo")" "$id.metainfo.xml"
entry="$root/share/applications/$id.desktop"
[ -f "$entry" ] && pass "entry named after the AppStream id" || fail "no $entry"
check "metainfo launches that entry" \
    "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")" "$id.desktop"
main=$(entry_value "$entry" Categories | tr ';' '\n' |
    grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
check "main categories" "$main:$(entry_value "$entry" Categories | grep -o Education)" "1:Education"
check "Path= is the installed course's folder" "$(entry_value "$entry" Path)" "$prefix/share/php-dersleri"
out=$(desktop-file-validate "$entry" 2>&1)
check "desktop-file-validate: status and output" "$?:$out" "0:"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
if [ $status -eq 0 ] && ! grep -qE '^[EW]:' <<<"$out"; then
    pass "appstreamcli validate: no errors or warnings"
else
    fail "appstreamcli validate (status $status): $out"
fi

# --- Prefixes the entry has to quote: a launcher still reads back exactly the folders. (CMake
# itself cannot install under a folder with a backslash in its name.)
# shellcheck disable=SC2016 # the $ and ` are part of the folder's name
for odd in 'with space' 'quote"dollar$back`tick%percent'; do
    p="$work/$odd/usr"
    cmake --install "$build" --prefix "$p" >/dev/null 2>&1 || { fail "install into $p"; continue; }
    e="$p/share/applications/$id.desktop"
    mapfile -t argv < <("$here/desktopentry.py" argv "$e")
    check "Exec under '$odd', as GLib launches it" "$(printf '[%s]' "${argv[@]}")" \
        "[env][--chdir=$p/share/php-dersleri][$p/bin/php-dersleri]"
    check "Path under '$odd'" "$(entry_value "$e" Path)" "$p/share/php-dersleri"
    out=$(desktop-file-validate "$e" 2>&1)
    check "desktop-file-validate under '$odd'" "$?:$out" "0:"
done

# --- Manual page: renders without groff warnings and names where the course is installed
man="$root/share/man/man1/php-dersleri.1"
rendered=$(MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -l "$man" 2>"$work/man.err")
check "manual page renders without warnings" "$(cat "$work/man.err")" ""
grep -qF "$prefix/share/php-dersleri/dersler" <<<"$rendered" && pass "manual page names the course" ||
    fail "manual page does not name $prefix/share/php-dersleri/dersler"

# --- Documentation
[ -s "$root/share/doc/php-dersleri/copyright" ] && pass "copyright" || fail "no copyright"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
check "changelog, as dpkg reads it" \
    "$(dpkg-parsechangelog -l "$root/share/doc/php-dersleri/changelog" -SVersion 2>&1)" "$version"

# --- Nothing from the build machine's folders in what an install writes (the program itself
# keeps its debug information here; the package test looks at the stripped one).
leaks=$(cat "$entry" "$metainfo" "$man" "$root/share/doc/php-dersleri/changelog" |
    grep -cF -e "$build" -e "$source")
check "no build or source folder named" "$leaks" 0

summary
