"""Counting the results of a test written in Python, as results.sh beside it does for bash: each
check passes or fails with a line of its own, and summary() ends the test with the count,
failing if any check did."""

import sys

passed = failed = 0


def check(name, actual, expected):
    global passed, failed
    if actual == expected:
        passed += 1
        print(f"PASS: {name}", flush=True)
    else:
        failed += 1
        print(f"FAIL: {name}: got {actual!r}, expected {expected!r}", flush=True)


def summary():
    print(f"{passed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)
