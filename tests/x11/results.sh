# Shared by every end-to-end test of the program, native or under Wine: counting results
# (tests/support/results.sh), the window's caption, and waiting for the program to end by itself.
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # caption is for the tests that source this; pid is theirs

. "$(dirname "${BASH_SOURCE[0]}")/../support/results.sh"

caption='Tolvarin Offline Javascript Dersler'

# finish_within NAME SECONDS: the program ($pid) must end by itself with status 0 in that time.
finish_within() {
    for _ in $(seq $(($2 * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$1: still running"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid"
    check "$1: exit status" "$?" 0
}

# finish NAME: the same within 5 s.
finish() { finish_within "$1" 5; }
