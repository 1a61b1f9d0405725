#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_signalline_x11.py BINARY COURSE_DIR

A session that ends the program by a signal leaves a line on its error output naming the signal
and the process that sent it, and the program still ends as after a close, with status 0. Run it
inside with-x11-session."""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from results import check, summary  # noqa: E402

binary, course = sys.argv[1:3]
for sig in (signal.SIGTERM, signal.SIGHUP):
    program = subprocess.Popen([binary], cwd=course, stderr=subprocess.PIPE, text=True)
    # Mapped, the window shows that the program is past its start and in its event loop.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                   stdout=subprocess.DEVNULL, timeout=60, check=True)
    # The child is not reaped before this: the number is still the program's own.
    program.send_signal(sig)
    try:
        _, err = program.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        _, err = program.communicate()
    lines = [line for line in err.splitlines() if line.startswith("php-dersleri:")]
    check(f"{sig.name}: the line on the error output", lines,
          [f"php-dersleri: ended by {sig.name} from PID {os.getpid()}"])
    check(f"{sig.name}: exit status", program.returncode, 0)

summary()
