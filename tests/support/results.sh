# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Counting the results of a test written in bash: each check passes or fails with a line of its
# own, and summary ends the test with the count, failing if any check did.
# shellcheck shell=bash

failures=0
passed=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
check() { # check NAME ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', expected '$3'"; fi
}
summary() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
