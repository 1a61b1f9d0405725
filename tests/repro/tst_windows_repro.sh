#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_windows_repro.sh SOURCE_DIR FIRST_BUILD
# scripts/windows run again in a copy of the tree (inside FIRST_BUILD/repro, so a folder of
# another name and depth), after the build in FIRST_BUILD (scripts/test-windows' own) and under
# another umask, time zone and locale, makes the same php-dersleri.exe, installer and zip byte for
# byte, and the same SHA256SUMS. The second build takes its Qt from a cache folder of its own
# (XDG_CACHE_HOME), as another user has it: a copy of the first's cached Qt, or, with
# PHPD_REPRO_QT_BUILD=1 in the environment, one it builds itself there (7 minutes more on 8
# cores). The PE header and every entry of the zip hold the changelog's date, the zip's entries
# come in order, and the program names no folder of the machine that built it.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
source=$(cd "$1" && pwd)
first=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/results.sh
. "$source/tests/support/results.sh"
# shellcheck source=reprolib.sh
. "$here/reprolib.sh"

work=$first/repro
rm -rf "$work"
mkdir -p "$work"
second=$work/second/clone-of/reader
copy_tree "$source" "$second"
# The first build's Qt, known by the toolchain file its configure step took.
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$first/build/CMakeCache.txt")
qt=${toolchain%/lib/cmake/Qt6/qt.toolchain.cmake}
[ -f "$qt/.complete" ] || { fail "no cached Qt found at '$qt'"; summary; exit; }
cache=$work/another-home/.cache
other_qt=$cache/php-dersleri/$(basename "$qt")
mkdir -p "$(dirname "$other_qt")"
[ -n "${PHPD_REPRO_QT_BUILD:-}" ] || cp -a "$qt" "$other_qt"
(cd "$second" && unset PHPD_WINDOWS_BUILD && export XDG_CACHE_HOME=$cache &&
     other_surroundings scripts/windows) >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "scripts/windows in $second"; summary; exit; }
other=$second/build-windows
# That Qt, not the first, is the one the second build found, configured with and linked: no file
# of the first is among those its configure step read (build.ninja's regeneration inputs, the
# toolchain file chained to among them) nor among the libraries it linked.
if grep -q -F "$other_qt/lib/cmake/Qt6" "$other/build/CMakeCache.txt" &&
       ! grep -q -F "$qt/" "$other/build/CMakeCache.txt" "$other/build/build.ninja"; then
    pass "the second build took the Qt of its own cache folder"
else
    fail "the second build names files of the first Qt or not the one at $other_qt"
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/build/CMakeCache.txt")
for f in build/php-dersleri.exe php-dersleri-$version-{setup.exe,windows.zip}; do
    same_bytes "$f" "$first/$f" "$other/$f"
done
check "SHA256SUMS" "$(cat "$other/SHA256SUMS")" "$(cat "$first/SHA256SUMS")"
if (cd "$first" && sha256sum --quiet --strict -c SHA256SUMS); then
    pass "SHA256SUMS names the three files and their sums"
else
    fail "sha256sum -c SHA256SUMS"
fi

# A caller's own SOURCE_DATE_EPOCH, when set, is the one both builds were to use.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)}
pe=$(TZ=UTC x86_64-w64-mingw32-objdump -p "$first/build/php-dersleri.exe" | grep -m1 $'^Time/Date\t' |
         sed 's/^Time\/Date[[:space:]]*//')
check "the PE header's time is the changelog's" "$pe" \
    "$(LC_ALL=C TZ=UTC date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')"
stamps=$(python3 "$here/stamps.py" "$epoch" "$first/php-dersleri-$version-windows.zip")
check "every entry of the zip stamped with it, without extra fields, in order" "$stamps" ""

# No folder of this machine in the program: not the sources', the builds', the Qt caches' nor any
# home or scratch folder (Qt's own fallback for the temporary folder on Windows, C:/tmp, is no
# path of the build's), in 8-bit strings or in UTF-16 ones (QStringLiteral's on Windows).
strings -a "$first/build/php-dersleri.exe" >"$work/strings.txt"
strings -a -el "$first/build/php-dersleri.exe" >>"$work/strings.txt"
leaks=$( { grep -E -e '/(root|home|tmp|work)(/|$)' -e '\.cache/' "$work/strings.txt"
           grep -F -e "$source" -e "$qt" -e "$first" "$work/strings.txt"; } |
            grep -v -x -F 'C:/tmp' | sort -u)
check "no path of the build machine in php-dersleri.exe" "$leaks" ""

summary && rm -rf "$work"
