#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_pictures_x11.sh PROGRAM SOURCE_DIR OUT_DIR
# The pictures of the three pages in docs/ (the README's and the AppStream metadata's) are the
# program as it is: taken again from the real program on the sample course, each is the same to
# the pixel. A picture that differs is kept in OUT_DIR to look at; scripts/screenshots redraws
# them on purpose. On another release than the one they are drawn on the test is skipped.
set -uo pipefail
bin=$1
source=$(cd "$2" && pwd)
out=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$source/tests/support/results.sh"
. "$here/pictures-release.sh"
pictures_elsewhere && exit 77
rm -rf "$out"
mkdir -p "$out"
"$here/shoot-pages.sh" "$bin" "$source" "$out" || { fail "the pictures could not be taken"; summary; exit 1; }
for page in contents lesson courses; do
    differ=$("$source/tests/support/pictures.py" differ "$source/docs/$page.png" "$out/$page.png")
    check "docs/$page.png is the program's $page page (pixels that differ; new one in $out)" \
        "$differ" 0
    [ "$differ" != 0 ] || rm -f "$out/$page.png"
done
summary
