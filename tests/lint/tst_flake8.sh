#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_flake8.sh SOURCE_DIR
# Every Python file of the tree passes flake8 (Debian's, with the tree's .flake8): each *.py and
# each file whose #! line names python, of the files git knows (tracked, and new ones it does not
# ignore), else of all but the build folders.
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
. "$source/tests/support/results.sh"
. "$source/tests/lint/treefiles.sh"
tree_scripts .py 'python3?'
echo "flake8 $(flake8 --version | cut -d' ' -f1 | head -n1) on ${#scripts[@]} files"
[ ${#scripts[@]} -gt 0 ] && pass "Python files found" || fail "no Python files under $source"
if flake8 "${scripts[@]}"; then
    pass "flake8 finds nothing"
else
    fail "flake8"
fi
summary
