#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_changelog.sh SOURCE_DIR
# The configure step reads the release's version and date from debian/changelog with or without
# dpkg-parsechangelog: without it (a PATH that lacks it, as on a distribution other than Debian)
# it finds the same version and the same second as dpkg-parsechangelog does, for the tree's own
# changelog and for entries dated in other years, months and time zones.
set -uo pipefail
source=$(cd "$1" && pwd)
. "$source/tests/support/results.sh"
command -v dpkg-parsechangelog >/dev/null ||
    { echo "skipped: dpkg-parsechangelog (dpkg-dev) is what the dates are compared with"; exit 77; }
cmake=$(command -v cmake)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# compare NAME CHANGELOG: the fallback's version and time stamp against dpkg-parsechangelog's.
compare() {
    local ours upstream
    ours=$(env PATH=/nonexistent "$cmake" -DCHANGELOG="$2" \
        -P "$source/tests/unit/cmake/readchangelog.cmake" 2>&1)
    upstream=$(dpkg-parsechangelog -l "$2" -SVersion | sed 's/^[0-9]*://; s/-[^-]*$//')
    check "$1" "$ours" "$upstream
$(dpkg-parsechangelog -l "$2" -STimestamp)"
}

compare "the tree's changelog" "$source/debian/changelog"

# version | date of the newest entry; an older entry below it must not count.
while IFS='|' read -r version date; do
    cat >"$work/changelog" <<ENTRY
php-dersleri ($version) unstable; urgency=medium

  * An entry.

 -- A Maintainer <a@example.org>  $date

php-dersleri (0.9) unstable; urgency=low

  * An older entry.

 -- A Maintainer <a@example.org>  Mon, 01 Jan 2001 00:00:00 +0000
ENTRY
    compare "$version, $date" "$work/changelog"
done <<'CASES'
1.0.0|Tue, 22 Dec 2026 12:00:00 +0000
1.2|Thu, 29 Feb 2024 23:59:59 -0530
2:1.0.1-3|Fri, 08 Mar 2030 08:09:09 +1400
3.0.0-1|Mon, 1 Mar 2100 00:00:00 +0000
1.0.0|Thu, 01 Jan 1970 00:30:00 +0100
10.20.30|Sat, 31 Dec 2039 23:59:59 -1200
CASES
summary
