#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_deb.sh OUT_DIR SOURCE_DIR
# scripts/deb (the source package, sbuild in a clean chroot, lintian pedantic with no error or
# warning) makes php-dersleri_<version>_<arch>.deb in OUT_DIR with exactly the installed files
# under /usr, dependencies computed from the program's libraries, the control fields of
# debian/control, and the changelog's version and date wherever the package states them. OUT_DIR
# is kept for the autopkgtest and reprotest that take the same packages (install_deb_*).
set -uo pipefail
out=$1
source=$(cd "$2" && pwd)
. "$source/tests/support/results.sh"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source/scripts/deb" --out "$out" >"$work/deb.log" 2>&1 ||
    { cat "$work/deb.log"; fail "scripts/deb"; summary; exit 1; }
cat "$work/deb.log"
pass "scripts/deb: built in the chroot, and lintian --pedantic found no error or warning"

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
epoch=$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)
deb="$out/php-dersleri_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] && pass "package file name" || { fail "no $deb: $(ls "$out")"; summary; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
check "Package" "$(field Package)" php-dersleri
check "Version" "$(field Version)" "$version"
check "Section" "$(field Section)" education
check "Recommends" "$(field Recommends)" "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation, qt6-wayland"
check "Suggests" "$(field Suggests)" xdg-utils
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] && pass "Maintainer: $(field Maintainer)" ||
    fail "Maintainer is not 'Name <address>': $(field Maintainer)"
depends=$(field Depends)
# Every library the program links, by the package that ships it here (the package was built for
# this release): the names change between releases (libqt6core6 became libqt6core6t64).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
mkdir -p "$work/program"
dpkg-deb --fsys-tarfile "$deb" | tar -xf - -C "$work/program" ./usr/bin/php-dersleri
needed=$(readelf -d "$work/program/usr/bin/php-dersleri" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for soname in libc.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libxcb.so.1 libfontconfig.so.1; do
    grep -qxF "$soname" <<<"$needed" || fail "the program does not link $soname: $needed"
done
# Depends by name, each alternative on a line of its own, versions dropped (a name holds "+").
depends_names=$(sed 's/([^)]*)//g; s/[,|]/\n/g; s/ //g' <<<"$depends")
for soname in $needed; do
    lib=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | sed -n '1s/[:,].*//p')
    [ -n "$lib" ] || { fail "no package here ships $soname"; continue; }
    grep -qxF "$lib" <<<"$depends_names" && pass "Depends on $lib ($soname)" ||
        fail "Depends lacks $lib ($soname): $depends"
done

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

root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/com.tolvarin.php-dersleri.desktop
check "Path= is the installed course's folder" "$("$here/desktopentry.py" value "$entry" Path)" \
    /usr/share/php-dersleri
check "Exec= starts the installed program there" "$("$here/desktopentry.py" value "$entry" Exec)" \
    "env --chdir=/usr/share/php-dersleri /usr/bin/php-dersleri"
out=$(desktop-file-validate "$entry" 2>&1)
check "desktop-file-validate: status and output" "$?:$out" "0:"
check "no run path in the program" "$(readelf -d "$root/usr/bin/php-dersleri" | grep -ciE 'rpath|runpath')" 0
zcat "$root/usr/share/doc/php-dersleri/changelog.gz" >"$work/changelog"
check "changelog's version" "$(dpkg-parsechangelog -l "$work/changelog" -SVersion)" "$version"
metainfo=$root/usr/share/metainfo/com.tolvarin.php-dersleri.metainfo.xml
check "metainfo's release: the changelog's version and day" \
    "$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")" \
    "$version $(date -u -d "@$epoch" +%F)"
check "manual page's date: the changelog's month" \
    "$(zcat "$root/usr/share/man/man1/php-dersleri.1.gz" | sed -n '/^\.TH /{s/^\.TH [^"]*"\([^"]*\)".*/\1/p;q;}')" \
    "$(LC_ALL=C date -u -d "@$epoch" '+%B %Y')"

summary
