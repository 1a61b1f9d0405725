#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_floorframe.sh BENCH_STARTUP: the start-up benchmark's floor draws the reader's first frame,
# pixel for pixel: both are started, each first frame is read back from the X server and the two
# are compared. Run inside with-x11-session; exits non-zero on any difference.
set -euo pipefail
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t families < <("$bin" families)
[ "${#families[@]}" -eq 2 ] || { echo "FAIL: no families from '$bin families'" >&2; exit 1; }
echo "the reader's faces: ${families[0]}, ${families[1]}"
"$bin" reader --frame "$work/reader.ppm" >/dev/null
"$bin" floor --frame "$work/floor.ppm" >/dev/null
"$bin" floor-named "${families[@]}" --frame "$work/named.ppm" >/dev/null
status=0
for floor in floor named; do
    if python3 "$here/framecompare.py" "$work/reader.ppm" "$work/$floor.ppm"; then
        echo "PASS: the $floor floor's first frame is the reader's"
    else
        echo "FAIL: the $floor floor's first frame differs from the reader's" >&2
        status=1
    fi
done
exit $status
