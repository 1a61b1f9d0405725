#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_deb_repro.sh OUT_DIR
# Debian's reprotest builds the source package that install_deb made in OUT_DIR twice in the
# clean chroot with its build dependencies, the second time varying what a build must not depend on (build path, clock,
# time zone, locale, umask, file order, number of CPUs, kernel name, home folder, PATH), and finds
# the same .deb files. Not varied: the host and domain names, which need a namespace the chroot
# session may not make, and the user, which needs a second account in the chroot.
set -uo pipefail
out=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
chroot=$("$source/scripts/deb" chroot build-deps) || exit 1
dsc=$(ls "$out"/src/php-dersleri_*.dsc)
rm -rf "$out/reprotest"
# Both builds on several cores, each with as many jobs as it has cores: the first on half of this
# machine's, the second on more of them (a number reprotest picks), so the number of jobs varies.
cpus=$(($(nproc) / 2))
[ "$cpus" -ge 1 ] || cpus=1
# shellcheck disable=SC2016 # nproc is the build's own, run where reprotest has bound it to its cores
parallel='_.re_replace.build_command("dpkg-buildpackage", "DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage")'
(cd "$out/src" && reprotest --vary=-domain_host,-user_group --min-cpus="$cpus" \
     --auto-preset-expr="$parallel" --store-dir="$out/reprotest" \
     "$(basename "$dsc")" -- schroot "$chroot") >"$out/reprotest.log" 2>&1
status=$?
# reprotest's verdict (and diffoscope's report of the differences, if any), not the builds' logs.
sed -n '/^\(=====\|--- \)/,$p' "$out/reprotest.log" | head -n 200
[ "$status" -eq 0 ] || echo "FAIL: reprotest (status $status); the whole log is $out/reprotest.log"
exit "$status"
