#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_reuse.sh SOURCE_DIR
# Every file of the tree says its copyright and licence, as REUSE asks (Debian's
# reuse): an SPDX header in the file (scripts/spdx-headers writes them), or an entry of
# .reuse/dep5 for data that holds no comment; and the licence's text is in LICENSES/.
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
. "$source/tests/support/results.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "reuse $(reuse --version | sed -n '1s/[^0-9.]*//p')"
if reuse lint >"$log" 2>&1; then
    pass "reuse lint: every file's copyright and licence known"
else
    cat "$log"
    fail "reuse lint (scripts/spdx-headers adds the missing headers)"
fi
summary
