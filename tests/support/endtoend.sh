# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by every end-to-end test of the program, native or under Wine: counting results
# (results.sh), the window's caption, and waiting for the program to end by itself.
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # caption is for the tests that source this; pid is theirs

. "$(dirname "${BASH_SOURCE[0]}")/results.sh"

caption='Tolvarin Offline Javascript Dersler'

# ends_within NAME SECONDS PID: PID ends in that time, or it is killed and the check fails.
# Its status is left to the caller (in $?).
ends_within() {
    for _ in $(seq $(($2 * 20))); do
        kill -0 "$3" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$3" 2>/dev/null; then
        fail "$1: still running"
        kill -9 "$3"
        wait "$3" 2>/dev/null
        return 137
    fi
    wait "$3"
}

# finish_within NAME SECONDS: the program ($pid) must end by itself with status 0 in that time.
finish_within() {
    local status=0
    ends_within "$1" "$2" "$pid" || status=$?
    [ "$status" -eq 137 ] || check "$1: exit status" "$status" 0
}

# finish NAME: the same within 5 s.
finish() { finish_within "$1" 5; }
