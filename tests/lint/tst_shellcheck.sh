#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_shellcheck.sh SOURCE_DIR
# Every shell script of the tree passes shellcheck (with the tree's .shellcheckrc): each
# file whose #! line names sh or bash, and every *.sh (the sourced libraries among them).
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
. "$source/tests/lint/treefiles.sh"
tree_scripts .sh '(ba|da)?sh'
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') on ${#scripts[@]} scripts"
if shellcheck -f gcc "${scripts[@]}"; then
    echo "PASS: shellcheck finds nothing"
else
    echo "FAIL: shellcheck"
    exit 1
fi
