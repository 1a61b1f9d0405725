# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""Waiting for a condition in the tests written in Python: the condition is asked again and again
until it holds or the time is up."""

import time


def wait_for(predicate, seconds, step=0.02):
    """What `predicate` returned last: true as soon as it holds, false once `seconds` passed."""
    end = time.monotonic() + seconds
    while True:
        result = predicate()
        if result or time.monotonic() > end:
            return result
        time.sleep(step)
