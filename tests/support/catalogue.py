# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""The contents page's titles as the program's own table has them, printed by printcatalogue
(tests/support/printcatalogue.cpp), whose path the test's environment gives in
PHPD_PRINT_CATALOGUE."""

import os
import subprocess


def lesson_of_title():
    """{caption: lesson number} for every title of the contents page."""
    listing = subprocess.run([os.environ["PHPD_PRINT_CATALOGUE"]], check=True,
                             capture_output=True).stdout.decode("utf-8")
    return {title: int(n) for n, title in (line.split("\t", 1) for line in listing.splitlines())}
