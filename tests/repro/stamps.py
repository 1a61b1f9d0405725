#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""stamps.py EPOCH FILE.zip...: every time stamp, extra field and order a .zip holds. Prints one
line per entry that is not stamped EPOCH, has extra fields (owners, exact times) or is out of
order, and exits 1 if there was any. (The .deb's are dpkg's business, and reprotest checks them.)"""
import sys
import time
import zipfile

problems = []


def zip_(path, epoch):
    # A zip's times are local ones of two-second steps: the build writes them in UTC.
    want = time.gmtime(epoch - epoch % 2)[:6]
    with zipfile.ZipFile(path) as z:
        names = [i.filename for i in z.infolist()]
        if names != sorted(names):
            problems.append(f"{path}: entries not in order of their names")
        for i in z.infolist():
            if i.date_time != want:
                problems.append(f"{path}: {i.filename} time {i.date_time}, not {want}")
            if i.extra:
                problems.append(f"{path}: {i.filename} has extra fields {i.extra.hex()}")


epoch = int(sys.argv[1])
for path in sys.argv[2:]:
    zip_(path, epoch)
for p in problems[:40]:
    print(p)
if len(problems) > 40:
    print(f"... and {len(problems) - 40} more")
sys.exit(1 if problems else 0)
