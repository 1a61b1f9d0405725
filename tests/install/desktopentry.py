#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# (Debian's own python3, where python3-gi is: not whichever python3 comes first on PATH.)
"""Reads a desktop entry with GLib, as the desktop's menus and launchers do.

desktopentry.py value FILE KEY
    The unlocalised KEY of the [Desktop Entry] group, its escapes undone (GLib's key file parser).
desktopentry.py argv FILE
    The command line GLib's launcher (Gio.DesktopAppInfo) runs for the entry with no files, one
    word a line. The entry is really launched, with a recorder standing in for its first word on
    PATH, so the words are the ones a program started from the menu gets. Fails if GLib refuses
    the entry (a TryExec that is not there, no Exec).
"""
import os
import stat
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

GROUP = "Desktop Entry"


def value(path, key):
    entry = GLib.KeyFile()
    entry.load_from_file(path, GLib.KeyFileFlags.NONE)
    print(entry.get_string(GROUP, key))


def argv(path):
    app = Gio.DesktopAppInfo.new_from_filename(path)
    if app is None:
        sys.exit(f"GLib does not take {path} as an application")
    first = GLib.shell_parse_argv(app.get_commandline())[1][0]
    if os.sep in first:
        sys.exit(f"the entry's command {first} is a path: no recorder can stand in for it")
    with tempfile.TemporaryDirectory() as folder:
        record = os.path.join(folder, "argv")
        recorder = os.path.join(folder, first)
        with open(recorder, "w", encoding="utf-8") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\0' \"$@\" >'{record}.part'"
                    f" && mv '{record}.part' '{record}'\n")
        os.chmod(recorder, stat.S_IRWXU)
        context = Gio.AppLaunchContext()
        context.setenv("PATH", folder + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"))
        if not app.launch([], context):
            sys.exit(f"GLib could not launch {path}")
        deadline = time.monotonic() + 10
        while not os.path.exists(record):
            if time.monotonic() > deadline:
                sys.exit("the launched command never ran")
            time.sleep(0.02)
        with open(record, "rb") as f:
            words = f.read().split(b"\0")[:-1]
    sys.stdout.buffer.write(b"".join(w + b"\n" for w in [first.encode()] + words))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "value":
        value(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == "argv":
        argv(sys.argv[2])
    else:
        sys.exit(__doc__)
