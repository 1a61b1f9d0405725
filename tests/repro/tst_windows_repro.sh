#!/usr/bin/env bash
# tst_windows_repro.sh SOURCE_DIR FIRST_BUILD
# scripts/windows run again in a copy of the tree (inside FIRST_BUILD/repro, so a folder of
# another name and depth), after the build in FIRST_BUILD (scripts/test-windows' own) and under
# another umask, time zone and locale, makes the same php-dersleri.exe, installer and zip byte for
# byte, and the same SHA256SUMS. The cached Qt is the one both share. The PE header and every
# entry of the zip hold the changelog's date, and the zip's entries come in order.
set -uo pipefail
source=$(cd "$1" && pwd)
first=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/x11/results.sh"
. "$here/reprolib.sh"

work=$first/repro
rm -rf "$work"
mkdir -p "$work"
second=$work/second/clone-of/reader
copy_tree "$source" "$second"
(cd "$second" && unset PHPD_WINDOWS_BUILD &&
     other_surroundings scripts/windows) >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "scripts/windows in $second"; summary; exit; }
other=$second/build-windows

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/build/CMakeCache.txt")
for f in build/php-dersleri.exe php-dersleri-$version-{setup.exe,windows.zip}; do
    same_bytes "$f" "$first/$f" "$other/$f"
done
check "SHA256SUMS" "$(cat "$other/SHA256SUMS")" "$(cat "$first/SHA256SUMS")"
(cd "$first" && sha256sum --quiet --strict -c SHA256SUMS) &&
    pass "SHA256SUMS names the three files and their sums" || fail "sha256sum -c SHA256SUMS"

# A caller's own SOURCE_DATE_EPOCH, when set, is the one both builds were to use.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)}
pe=$(TZ=UTC x86_64-w64-mingw32-objdump -p "$first/build/php-dersleri.exe" | grep -m1 $'^Time/Date\t' |
         sed 's/^Time\/Date[[:space:]]*//')
check "the PE header's time is the changelog's" "$pe" \
    "$(LC_ALL=C TZ=UTC date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')"
stamps=$(python3 "$here/stamps.py" "$epoch" "$first/php-dersleri-$version-windows.zip")
check "every entry of the zip stamped with it, without extra fields, in order" "$stamps" ""

summary && rm -rf "$work"
