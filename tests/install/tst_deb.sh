#!/usr/bin/env bash
# tst_deb.sh BUILD_DIR SOURCE_DIR
# cpack -G DEB makes php-dersleri_<version>_<arch>.deb with exactly the installed files under
# /usr, dependencies computed from the program's libraries, the control fields Debian asks for,
# a changelog of the same version, nothing from the build machine's folders, and no lintian
# error or warning.
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/x11/x11lib.sh"
. "$(dirname "$0")/desktopentry.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# CPack's staging folders follow the umask, and Debian wants 0755 folders.
umask 022
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; summary; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/php-dersleri_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] && pass "package file name" || { fail "no $deb: $(ls "$work")"; summary; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
check "Package" "$(field Package)" php-dersleri
check "Version" "$(field Version)" "$version"
check "Section" "$(field Section)" education
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] && pass "Maintainer: $(field Maintainer)" ||
    fail "Maintainer is not 'Name <address>': $(field Maintainer)"
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libfontconfig1; do
    grep -qE "(^|, )$lib( |,|$)" <<<"$depends" && pass "Depends on $lib" || fail "Depends lacks $lib: $depends"
done
description=$(field Description)
summary_line=$(head -n1 <<<"$description")
[ -n "$summary_line" ] && [[ "$summary_line" != php-dersleri* ]] && pass "synopsis: $summary_line" ||
    fail "synopsis empty or starting with the package name: $summary_line"
[ "$(wc -l <<<"$description")" -gt 2 ] && pass "extended description" || fail "no extended description"

# --- Files: exactly these, nothing under /usr/local, no stray build products
{
    echo ./usr/bin/php-dersleri
    for n in $(seq 107); do echo "./usr/share/php-dersleri/dersler/$n.txt"; done
    echo ./usr/share/applications/com.tolvarin.php-dersleri.desktop
    echo ./usr/share/metainfo/com.tolvarin.php-dersleri.metainfo.xml
    for s in 16 32 48 128 256; do echo "./usr/share/icons/hicolor/${s}x${s}/apps/php-dersleri.png"; done
    echo ./usr/share/man/man1/php-dersleri.1.gz
    echo ./usr/share/doc/php-dersleri/copyright
    echo ./usr/share/doc/php-dersleri/changelog.gz
    echo ./usr/share/lintian/overrides/php-dersleri
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/files"
if cmp -s "$work/expected" "$work/files"; then
    pass "file list"
else
    fail "file list differs (< expected, > in the package): $(diff "$work/expected" "$work/files" | grep '^[<>]' | tr '\n' ' ')"
fi

dpkg-deb -x "$deb" "$work/root"
# The entry's command names the program and the course folder this package ships.
exec_argv "$(entry_value "$work/root/usr/share/applications/com.tolvarin.php-dersleri.desktop" Exec)"
chdir=${argv[1]#--chdir=}
check "Exec is env, a folder and a program" "${#argv[@]}:${argv[0]}:${argv[1]%%=*}" "3:env:--chdir"
[ -f "$work/root$chdir/dersler/1.txt" ] && pass "Exec's folder $chdir holds the course" ||
    fail "Exec's folder $chdir holds no dersler/1.txt in the package"
[ -x "$work/root${argv[2]}" ] && pass "Exec's program ${argv[2]} is in the package" ||
    fail "Exec's program ${argv[2]} is not in the package"
check "no run path in the program" "$(readelf -d "$work/root/usr/bin/php-dersleri" | grep -ciE 'rpath|runpath')" 0
# A sanitized program keeps its source file names for its reports, so there only the other
# files are looked at.
named=$(grep -rlF -e "$build" -e "$source" "$work/root")
if readelf -s "$work/root/usr/bin/php-dersleri" | grep __asan_init >/dev/null; then
    named=$(grep -v "^$work/root/usr/bin/php-dersleri\$" <<<"$named")
fi
check "no build or source folder named" "$(grep -c . <<<"$named")" 0
changelog_version=$(zcat "$work/root/usr/share/doc/php-dersleri/changelog.gz" | sed -n '1s/^php-dersleri (\([^)]*\)).*/\1/p')
check "changelog's version" "$changelog_version" "$version"
check "metainfo's release" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work/root/usr/share/metainfo/com.tolvarin.php-dersleri.metainfo.xml")" \
    "$version"

# --- lintian: shown in full, fails on any error or warning
# Its temporary files (mldbm-elf-*) go to a folder of this test's own, removed with it: lintian
# leaves them behind in /tmp otherwise.
mkdir "$work/tmp"
TMPDIR="$work/tmp" lintian --fail-on error,warning --info "$deb" >"$work/lintian" 2>&1
status=$?
grep -v 'running with root privileges' "$work/lintian"
check "lintian: no errors or warnings" "$status" 0

summary
