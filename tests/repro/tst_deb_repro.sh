#!/usr/bin/env bash
# tst_deb_repro.sh SOURCE_DIR WORK_DIR
# scripts/deb run in two copies of the tree, in folders of other names and depths, one after the
# other (so a build's length apart), the second under another umask, time zone and locale, makes
# the same .deb byte for byte, and the same SHA256SUMS. Every time stamp in the package is the
# changelog's date, as dpkg reads it, and every entry is root's and in order. WORK_DIR is
# emptied first, and kept when a check fails.
set -uo pipefail
source=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/support/results.sh"
. "$here/reprolib.sh"

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
one=$work/one/php-dersleri
two=$work/second/clone-of/reader

build() { # build TREE: scripts/deb there, its output in TREE.log
    (cd "$1" && scripts/deb) >"$1.log" 2>&1 || { cat "$1.log"; return 1; }
}
copy_tree "$source" "$one"
first_surroundings build "$one" || { fail "scripts/deb in $one"; summary; exit; }
copy_tree "$source" "$two"
other_surroundings build "$two" || { fail "scripts/deb in $two"; summary; exit; }

deb=$(cd "$one/build-release" && ls php-dersleri_*.deb)
same_bytes "$deb" "$one/build-release/$deb" "$two/build-release/$deb"
check "SHA256SUMS" "$(cat "$two/build-release/SHA256SUMS")" "$(cat "$one/build-release/SHA256SUMS")"
(cd "$one/build-release" && sha256sum --quiet --strict -c SHA256SUMS) &&
    pass "SHA256SUMS names the package and its sum" || fail "sha256sum -c SHA256SUMS"

# A caller's own SOURCE_DATE_EPOCH, when set, is the one both builds were to use.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)}
check "the build's time stamp is the changelog's (as dpkg reads it)" \
    "$(sed -n 's/^PHPD_SOURCE_DATE_EPOCH:INTERNAL=//p' "$one/build-release/CMakeCache.txt")" "$epoch"
stamps=$(python3 "$here/stamps.py" "$epoch" "$one/build-release/$deb")
check "every entry of the package stamped with it, owned by root, in order" "$stamps" ""
mkdir "$work/root"
dpkg-deb -x "$one/build-release/$deb" "$work/root"
check "the manual page's date" \
    "$(zcat "$work/root/usr/share/man/man1/php-dersleri.1.gz" | sed -n '1s/^\.TH [^"]*"\([^"]*\)".*/\1/p')" \
    "$(LC_ALL=C date -u -d "@$epoch" '+%B %Y')"

summary && rm -rf "$work"
