#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_clang_format.sh SOURCE_DIR
# Every C++ file of the tree is as clang-format (Debian's, with the tree's .clang-format) writes
# it: the files git knows (tracked, and new ones it does not ignore), else all but the build
# folders. scripts/install-hooks sets up a pre-commit hook that checks the same before a commit.
# A tree has one format, and another major version of clang-format writes another (19 breaks
# initialisers and lambdas where 14 does not): the check runs only with the version the tree is
# formatted with, and is skipped elsewhere.
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
formatted_with=14
here=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$here" != "$formatted_with" ]; then
    echo "skipped: clang-format ${here:-of an unknown version} here, the tree is formatted with $formatted_with"
    exit 77
fi
. "$source/tests/support/results.sh"
. "$source/tests/lint/treefiles.sh"
tree_files '*.cpp' '*.h'
present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
echo "$(clang-format --version) on ${#present[@]} files"
[ ${#present[@]} -gt 0 ] && pass "C++ files found" || fail "no C++ files under $source"
if clang-format --dry-run -Werror "${present[@]}"; then
    pass "every C++ file formatted"
else
    fail "clang-format would change the files above (clang-format -i FILE fixes them)"
fi
summary
