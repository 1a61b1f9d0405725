#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_outoftree_repro.sh SOURCE_DIR WORK_DIR
# The program built with its build folder outside the source tree, as a packager or an IDE
# builds it, names neither folder: two copies of the tree in folders of other names and depths,
# each built into a folder beside it rather than in it, give the same program byte for byte,
# debug information included, and neither program holds a path of the build machine's. (The
# build folder lies beside the tree in both: Qt's moc names headers by their path relative to
# the build folder, so the two folders' places relative to each other are part of the build.)
# WORK_DIR is emptied first, and kept when a check fails.
set -uo pipefail
source=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/support/results.sh"
. "$here/reprolib.sh"

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

build() { # build TREE OUT: the program alone, with debug information, its output in OUT.log
    mkdir -p "$(dirname "$2")"
    {
        cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
            -DPHPD_BENCH=OFF && cmake --build "$2" --target php-dersleri
    } >"$2.log" 2>&1 || { cat "$2.log"; return 1; }
}
one=$work/one
two=$work/second/deeper/clone-of
copy_tree "$source" "$one/php-dersleri"
first_surroundings build "$one/php-dersleri" "$one/build" || { fail "build in $one/build"; summary; exit; }
copy_tree "$source" "$two/php-dersleri"
other_surroundings build "$two/php-dersleri" "$two/build" || { fail "build in $two/build"; summary; exit; }

same_bytes "the program" "$one/build/php-dersleri" "$two/build/php-dersleri"
for program in "$one/build/php-dersleri" "$two/build/php-dersleri"; do
    found=$(grep -a -o -F "$work" "$program" | sort | uniq -c)
    check "no folder of the build machine in $program" "$found" ""
done

summary && rm -rf "$work"
