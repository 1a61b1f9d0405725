# Shared by every end-to-end test, native or under Wine: counting results, and waiting for the
# program to end by itself.
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # caption is for the tests that source this; pid is theirs

caption='Tolvarin Offline Javascript Dersler'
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
