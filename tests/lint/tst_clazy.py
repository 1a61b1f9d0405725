#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_clazy.py BUILD_DIR SOURCE_DIR

clazy's Qt checks over the program's sources, with the compile commands of this very build:
levels 0 and 1 (clazy's default), over each source file and the headers of ours it includes.
Nothing is exempt: a finding fails the test, and one that should stay would be listed here with
its reason.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import results  # noqa: E402

CHECKS = 'level0,level1'
FINDING = re.compile(r': (warning|error): ')


def clazy(build, source, path):
    run = subprocess.run(['clazy-standalone', '-p', build, f'-checks={CHECKS}',
                          '--ignore-dirs=^/usr/', f'--header-filter=^{re.escape(source)}/src/',
                          path], capture_output=True, text=True)
    found = [line for line in (run.stdout + run.stderr).splitlines() if FINDING.search(line)]
    if run.returncode != 0 and not found:
        found = [f'{path}: clazy-standalone exited with status {run.returncode}']
    return path, found


def main():
    build, source = (os.path.realpath(p) for p in sys.argv[1:3])
    with open(os.path.join(build, 'compile_commands.json')) as f:
        commands = json.load(f)
    files = sorted({os.path.realpath(os.path.join(c['directory'], c['file'])) for c in commands}
                   & {os.path.realpath(os.path.join(dirpath, name))
                      for dirpath, _, names in os.walk(os.path.join(source, 'src'))
                      for name in names if name.endswith('.cpp')})
    results.check('sources of src/ in the build', bool(files), True)
    version = subprocess.run(['clazy-standalone', '--version'], capture_output=True,
                             text=True).stdout.splitlines()
    print(f"clazy-standalone ({version[0] if version else 'unknown version'}), checks {CHECKS},"
          f" {len(files)} files", flush=True)
    findings = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for path, found in pool.map(lambda p: clazy(build, source, p), files):
            findings += found
    for line in sorted(set(findings)):
        print(line)
    results.check('clazy findings', len(set(findings)), 0)
    results.summary()


if __name__ == '__main__':
    main()
