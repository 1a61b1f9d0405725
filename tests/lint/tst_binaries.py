#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_binaries.py SOURCE_DIR

No binary file in the tree outside the folders that hold our own pictures (assets/, docs/), the
installed icons (packaging/icons/) and the fuzz seeds (fuzz/corpus/): every file git knows
(tracked, and new ones it does not ignore) is text elsewhere. A binary is what git itself takes
for one: a NUL byte in its first 8000 bytes. The source package carries every tracked file, so a
stray download or build product would ship under our copyright.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import results  # noqa: E402

ALLOWED = ('assets/', 'docs/', 'packaging/icons/', 'fuzz/corpus/')


def known_files(source):
    try:
        top = subprocess.run(['git', '-C', source, 'rev-parse', '--show-toplevel'],
                             check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        top = None
    if top and os.path.realpath(top) == os.path.realpath(source):
        listing = subprocess.run(['git', '-C', source, 'ls-files', '-z', '--cached', '--others',
                                  '--exclude-standard'], check=True, capture_output=True).stdout
        return [name for name in listing.decode().split('\0') if name]
    names = []
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = [d for d in subfolders
                         if d != '.git' and not (folder == source and d.startswith('build'))]
        names += [os.path.relpath(os.path.join(folder, f), source) for f in files]
    return names


def is_binary(path):
    with open(path, 'rb') as f:
        return b'\0' in f.read(8000)


def main():
    source = sys.argv[1]
    files = [f for f in known_files(source) if os.path.isfile(os.path.join(source, f))]
    results.check('files found', bool(files), True)
    stray = sorted(f for f in files
                   if not f.startswith(ALLOWED) and is_binary(os.path.join(source, f)))
    results.check('binary files outside ' + ', '.join(ALLOWED), stray, [])
    results.summary()


if __name__ == '__main__':
    main()
