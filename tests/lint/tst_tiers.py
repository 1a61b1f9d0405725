#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_tiers.py BUILD_DIR

Every test registered in BUILD_DIR names its tier among its labels, so that the test presets
and `ctest -L TIER` find it: a test without one would be left out of every selection but the
whole suite.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import results  # noqa: E402

TIERS = {'unit', 'widget', 'x11', 'orca', 'atspi', 'managers', 'wayland', 'package', 'lint',
         'php', 'windows', 'release'}


def labels_of(test):
    for prop in test.get('properties', []):
        if prop['name'] == 'LABELS':
            return set(prop['value'])
    return set()


def main():
    listing = subprocess.run(['ctest', '--test-dir', sys.argv[1], '--show-only=json-v1'],
                             check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)['tests']
    results.check('tests registered', bool(tests), True)
    untiered = [test['name'] for test in tests if not labels_of(test) & TIERS]
    results.check('tests without a tier label', untiered, [])
    results.summary()


if __name__ == '__main__':
    main()
