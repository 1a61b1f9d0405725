#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_deb_piuparts.sh OUT_DIR SOURCE_DIR
# The package install_deb made in OUT_DIR through piuparts, as Debian's QA runs it: installed in
# a minimal chroot of this machine's release, removed and purged with nothing left behind; then
# the previous version installed and upgraded to this one, and that removed and purged too.
# The previous version is PHPD_PREVIOUS_DEB when set (the last release's .deb); otherwise, as
# long as there has been no earlier release, this very package under a lower version, which
# takes dpkg's upgrade path (maintainer scripts, files replaced) without a change in them.
# piuparts' base chroot is made once and kept in the cache of scripts/deb, whose `clean` removes it.
set -uo pipefail
out=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/support/results.sh"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
. /etc/os-release
release=$VERSION_CODENAME
arch=$(dpkg --print-architecture)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/php-dersleri
base=$cache/piuparts-$release-$arch.tar.gz
deb=$(ls "$out"/php-dersleri_*_"$arch".deb) || { fail "no package in $out"; summary; exit 1; }
work=$(mktemp -d)
trap '"${sudo[@]}" rm -rf "$work"' EXIT

# The previous version, in a repository of its own that the chroot sees as a mirror.
mkdir -p "$work/repo"
if [ -n "${PHPD_PREVIOUS_DEB:-}" ]; then
    cp "$PHPD_PREVIOUS_DEB" "$work/repo/"
else
    version=$(dpkg-deb -f "$deb" Version)
    dpkg-deb -R "$deb" "$work/previous"
    sed -i "s/^Version: .*/Version: $version~previous/" "$work/previous/DEBIAN/control"
    dpkg-deb --root-owner-group -b "$work/previous" "$work/repo/php-dersleri_${version}~previous_$arch.deb" \
        >/dev/null
fi
(cd "$work/repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
check "previous version in the repository" "$(grep -c '^Package: php-dersleri$' "$work/repo/Packages")" 1

# shellcheck disable=SC2016 # apt's own placeholders, not the shell's
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk -v r="$release" '$2 == r { print $1; exit }')
[ -n "$mirror" ] || { fail "apt reaches no mirror of $release"; summary; exit 1; }
mkdir -p "$cache"
chroot=(--save="$base")
[ -f "$base" ] && chroot=(--basetgz="$base")
"${sudo[@]}" piuparts --distribution="$release" --mirror="$mirror" "${chroot[@]}" \
    --bindmount="$work/repo" --extra-repo="deb [trusted=yes] file://$work/repo ./" \
    "$deb" >"$out/piuparts.log" 2>&1
status=$?
[ ${#sudo[@]} -eq 0 ] || "${sudo[@]}" chown "$(id -u):$(id -g)" "$out/piuparts.log"
# piuparts' verdict and the steps it took, without apt's and dpkg's lines.
grep -E 'INFO: (PASS|FAIL|Installation of|Upgrading|Removing|Purging)|ERROR|FAIL' "$out/piuparts.log" |
    sed 's/^[0-9:. ]*[0-9]s //'
check "piuparts (log: $out/piuparts.log)" "$status" 0
grep -q 'PASS: Installation and purging test' "$out/piuparts.log" &&
    pass "installed, removed and purged" || fail "no passed install and purge test"
grep -q 'PASS: Installation, upgrade and purging tests' "$out/piuparts.log" &&
    pass "upgraded from the previous version" || fail "no passed upgrade test"
summary
