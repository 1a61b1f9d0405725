#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_deb_autopkgtest.sh OUT_DIR SOURCE_DIR
# The package install_deb made in OUT_DIR passes its autopkgtest (debian/tests) in a fresh session
# of the clean chroot: installed with its dependencies, its menu entry launched on Xvfb, a
# lesson opened. (The chroot without the build dependencies: what the program needs at run time
# comes from the package's own Depends.)
set -uo pipefail
out=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
chroot=$("$source/scripts/deb" chroot) || exit 1
dsc=$(ls "$out"/src/php-dersleri_*.dsc)
arch=$(dpkg --print-architecture)
autopkgtest "$out"/php-dersleri_*_"$arch".deb "$dsc" -- schroot "$chroot" >"$out/autopkgtest.log" 2>&1
status=$?
# The test's own output and autopkgtest's verdict, without the installation of its dependencies.
sed -n '/test open-lesson: \[-/,$p' "$out/autopkgtest.log"
[ "$status" -eq 0 ] || echo "FAIL: autopkgtest (status $status); the whole log is $out/autopkgtest.log"
exit "$status"
