# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""Counting the results of a test written in Python, as results.sh beside it does for bash: each
check passes or fails with a line of its own, and summary() ends the test with the count,
failing if any check did."""

import sys

passed = failed = 0


def verify(name, ok, detail=""):
    """Passes when `ok` holds; `detail` says what was seen when it does not."""
    global passed, failed
    if ok:
        passed += 1
        print(f"PASS: {name}", flush=True)
    else:
        failed += 1
        print(f"FAIL: {name}" + (f": {detail}" if detail else ""), flush=True)


def fail(name, detail=""):
    verify(name, False, detail)


def check(name, actual, expected):
    verify(name, actual == expected, f"got {actual!r}, expected {expected!r}")


def summary():
    print(f"{passed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)
