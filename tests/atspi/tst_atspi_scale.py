#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_atspi_scale.py BINARY COURSE_DIR SCALE

A screen reader at any scale: where AT-SPI says a title is, a click there opens its lesson, for
every title, with the program scaled by QT_SCALE_FACTOR=SCALE; where it says a character of the
lesson is, the character look-up finds that very character. A reader clicks and points in the
screen's own pixels, through the X server. Run it inside with-x11-session (on a screen large
enough for the scaled window) and with-atspi-bus."""
import os
import re
import signal
import subprocess
import sys
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibletree import walk  # noqa: E402
from waits import wait_for  # noqa: E402
from catalogue import lesson_of_title  # noqa: E402
from results import check, summary  # noqa: E402

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)
binary, course, scale = sys.argv[1:4]


def fresh(node):
    # What the bus library keeps of an object would hide a change the program made.
    node.clear_cache()
    return node


def showing(node):
    return fresh(node).get_state_set().contains(Atspi.StateType.SHOWING)


def centre(node):
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


lesson_of = lesson_of_title()

env = dict(os.environ, QT_SCALE_FACTOR=scale)
program = subprocess.Popen([binary], cwd=course, env=env, start_new_session=True)
try:
    def find_app():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_name() == os.path.basename(binary) \
                    and child.get_child_count() > 0:
                return child
        return None

    app = wait_for(find_app, 30)
    window = app.get_child_at_index(0)
    # Mapped and placed: the window is on the screen where the X server has it.
    wait_for(lambda: showing(window), 10)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                   stdout=subprocess.DEVNULL, timeout=30, check=True)
    nodes = list(walk(window))
    contents = next(n for n in nodes if n.get_role() == Atspi.Role.FILLER and showing(n))
    titles = [n for n in walk(contents) if n.get_role() == Atspi.Role.PUSH_BUTTON]
    view = next(n for n in nodes if n.get_role() == Atspi.Role.TEXT
                and n.get_parent().get_role() == Atspi.Role.FILLER
                and n.get_parent().get_name() != "Kurslar")
    footer = next(n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON
                  and n.get_name() == "İÇİNDEKİLER")
    check("every title is on the contents page", sorted(t.get_name() for t in titles),
          sorted(lesson_of))

    opened = []
    for title in titles:
        name = title.get_name()
        click(title)
        # Whatever the click opens shows the lesson page; a click that missed opens nothing.
        got = fresh(view).get_name() if wait_for(lambda: showing(view), 5) else "nothing"
        opened.append((name, got))
        if got != "nothing":
            click(footer)
            wait_for(lambda: showing(contents), 10)
        if len([1 for n, g in opened if n != g]) >= 5:
            break
    wrong = [(name, got) for name, got in opened if got != name]
    check(f"at {scale}: a click at the reported centre of each title opens its lesson", wrong, [])

    # The first lesson opened once more: its characters, where AT-SPI places them. A click
    # into a character's left half puts the caret before it; the look-up at its centre finds it.
    click(titles[0])
    wait_for(lambda: showing(view), 10)
    box = Atspi.Component.get_extents(view, Atspi.CoordType.SCREEN)
    count = Atspi.Text.get_character_count(view)
    missed, clicked = [], []
    for offset in range(1, min(count, 600), 13):
        if not Atspi.Text.get_text(view, offset, offset + 1).strip():
            continue
        r = Atspi.Text.get_character_extents(view, offset, Atspi.CoordType.SCREEN)
        if r.width <= 0 or r.y + r.height > box.y + box.height:
            continue
        x, y = r.x + r.width // 2, r.y + r.height // 2
        found = Atspi.Text.get_offset_at_point(view, x, y, Atspi.CoordType.SCREEN)
        if found != offset:
            missed.append((offset, (r.x, r.y, r.width, r.height), found))
        subprocess.run(["xdotool", "mousemove", str(r.x + max(1, r.width // 4)), str(y),
                        "click", "1"], check=True)
        caret = wait_for(lambda: Atspi.Text.get_caret_offset(view) == offset and offset, 2)
        if caret != offset:
            clicked.append((offset, Atspi.Text.get_caret_offset(view)))
    check(f"at {scale}: the look-up at each character's centre finds that character",
          missed[:5], [])
    check(f"at {scale}: a click where AT-SPI puts a character puts the caret there",
          clicked[:5], [])
    # The view's extents are those of the X window's part it covers: the window's own in
    # device pixels, from the X server.
    win = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                         capture_output=True, text=True).stdout.split()[0]
    geometry = subprocess.run(["xdotool", "getwindowgeometry", win], capture_output=True,
                              text=True).stdout
    size = re.search(r"Geometry: (\d+)x(\d+)", geometry).groups()
    frame_box = Atspi.Component.get_extents(window, Atspi.CoordType.SCREEN)
    # Qt holds the window's place and size in whole logical pixels: at a scale that is not
    # whole, each can be half a device pixel off, and is rounded.
    off = [abs(frame_box.width - int(size[0])), abs(frame_box.height - int(size[1]))]
    check(f"at {scale}: the window's extents are its size on the screen, to a pixel",
          max(off) <= (0 if float(scale).is_integer() else 1), True)
finally:
    try:
        if os.waitid(os.P_PID, program.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
            os.killpg(program.pid, signal.SIGTERM)
    except ChildProcessError:
        pass
    program.wait()
summary()
