#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_atspi.py BINARY COURSE_DIR SITE_BASE_URL

The real program as a screen reader sees it through AT-SPI: what the tree holds, that a title's
and a link's press action does what a click does, that the lesson text can be read through the
Text interface, and that page changes are announced without moving the keyboard focus. Run it
inside with-x11-session and with-atspi-bus."""
import os
import subprocess
import sys
import tempfile
import time
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibletree import walk  # noqa: E402
from results import check, summary  # noqa: E402

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's AT-SPI names its action call deprecated; its replacement is not there yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)
binary, course, site = sys.argv[1:4]
CAPTION = "Tolvarin Offline Javascript Dersler"


def pump(seconds, until=lambda: False):
    """Runs the event loop, so that AT-SPI events arrive, until `until` holds."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def role(node):
    # By the enum: AT-SPI's names for the roles change between releases ("push button" is
    # "button" in AT-SPI 2.56).
    return node.get_role()


def states(node):
    s = node.get_state_set()
    return {name for name, state in (("focusable", Atspi.StateType.FOCUSABLE),
                                     ("focused", Atspi.StateType.FOCUSED),
                                     ("showing", Atspi.StateType.SHOWING),
                                     ("editable", Atspi.StateType.EDITABLE))
            if s.contains(state)}


def find(tree, role_name, name):
    """The showing object of that role and name."""
    for node in tree():
        if role(node) == role_name and node.get_name() == name and "showing" in states(node):
            return node
    return None


def showing_pages():
    """The names of the page containers on the screen: the window's fillers."""
    window = app.get_child_at_index(0)
    children = [window.get_child_at_index(i) for i in range(window.get_child_count())]
    return [c.get_name() for c in children
            if c is not None and role(c) == Atspi.Role.FILLER and "showing" in states(c)]


def press(node):
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    Atspi.Action.do_action(node, names.index("click") if "click" in names else 0)


def read_text(node):
    return " ".join(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)).split())


def lesson_text(n):
    with open(os.path.join(course, "dersler", f"{n}.txt"), "rb") as f:
        return " ".join(f.read().decode("cp1254").split())


# Removed at exit, so that no run leaves a folder behind.
workdir = tempfile.TemporaryDirectory()
work = workdir.name
os.mkdir(os.path.join(work, "bin"))
opener = os.path.join(work, "bin", "xdg-open")
with open(opener, "w") as f:
    f.write(f'#!/bin/sh\necho "$1" >>"{work}/opened"\n')
os.chmod(opener, 0o755)
env = dict(os.environ, PATH=f"{work}/bin:{os.environ['PATH']}")
env.pop("BROWSER", None)
focus_events = []
listener = Atspi.EventListener.new(
    lambda e: focus_events.append(e.source.get_name()) if e.detail1 else None)
listener.register("object:state-changed:focused")

# Every event about an object that is not showing when it arrives, but for its hiding. A
# screen reader looks at the object an event names, and keeps what it learns about a hidden
# one (that it is not visible) after the object is shown: the object is then out of its reach.
hidden_events = []


def on_object_event(e):
    # The program's own entry on the desktop comes before its window is shown.
    if (e.type.startswith("object:state-changed:showing")
            or role(e.source) == Atspi.Role.DESKTOP_FRAME):
        return
    # A page that was announced loses the focus state as it goes.
    if e.type.startswith("object:state-changed:focused") and not e.detail1:
        return
    try:
        if not e.source.get_state_set().contains(Atspi.StateType.SHOWING):
            hidden_events.append(f"{e.type} {e.source.get_role_name()} {e.source.get_name()!r}")
    except GLib.GError:
        pass


object_listener = Atspi.EventListener.new(on_object_event)
for event_type in ("object:property-change", "object:text-changed", "object:state-changed",
                   "object:text-caret-moved", "object:children-changed"):
    object_listener.register(event_type)
program = subprocess.Popen([binary], cwd=course, env=env)

app = None
for _ in range(200):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == os.path.basename(binary):
            app = child
    if app is not None and app.get_child_count() > 0:
        break
    time.sleep(0.05)
if app is None:
    print("FAIL: the program never showed up on the accessibility bus")
    program.kill()
    sys.exit(1)
pump(1.0)

# --- The tree: a frame named by the caption; titles, commands and links named, with a click
window = app.get_child_at_index(0)
check("window role", role(window), Atspi.Role.FRAME)
check("window name", window.get_name(), CAPTION)
tree = lambda: walk(window)  # noqa: E731
nodes = list(tree())
buttons = [n for n in nodes if role(n) == Atspi.Role.PUSH_BUTTON]
links = [n for n in nodes if role(n) == Atspi.Role.LINK]
images = [n for n in nodes if role(n) == Atspi.Role.IMAGE]
# 107 titles, three footer commands, the logo and the banner; 46 course links.
check("named push buttons", len([b for b in buttons if b.get_name()]), 112)
check("named links", len([link for link in links if link.get_name()]), 46)
check("images that do nothing are described",
      [i.get_description() != "" and Atspi.Action.get_n_actions(i) == 0 for i in images],
      [True] * 12)
check("the ten \"Dersler\" links are told apart by their sections",
      len({link.get_description() for link in links if link.get_name() == "Dersler"}), 10)
check("titles and links take no focus",
      [n.get_name() for n in buttons + links if "focusable" in states(n)], [])
check("logo named as the courses page",
      find(tree, Atspi.Role.PUSH_BUTTON, "Kurslar") is not None, True)
check("the announcement is named and read-only",
      [(role(n), "editable" in states(n)) for n in nodes if n.get_name() == "Duyuru"],
      [(Atspi.Role.TEXT, False)])
focused_before = [n.get_name() for n in tree() if "focused" in states(n)]
check("no event about a hidden object while the pages are built", hidden_events[:5], [])

# --- A title's press opens its lesson; its text is readable; the page change is announced
title = find(tree, Atspi.Role.PUSH_BUTTON, "PHP'ye Giriş")
focus_events.clear()
press(title)
view = None
pump(5.0, lambda: (find(tree, Atspi.Role.TEXT, "PHP'ye Giriş") is not None))
view = find(tree, Atspi.Role.TEXT, "PHP'ye Giriş")
check("the lesson view is named by the lesson", view is not None, True)
if view is not None:
    check("lesson text through the Text interface", read_text(view), lesson_text(1))
pump(2.0, lambda: "PHP'ye Giriş" in focus_events)
check("the opened lesson is announced", "PHP'ye Giriş" in focus_events, True)
check("the keyboard focus stayed", [n.get_name() for n in tree() if "focused" in states(n)],
      focused_before)

# --- The footer command back to the contents, then another title
focus_events.clear()
press(find(tree, Atspi.Role.PUSH_BUTTON, "İÇİNDEKİLER"))
pump(2.0, lambda: "İçindekiler" in focus_events)
check("back on the contents page, announced", "İçindekiler" in focus_events, True)
press(find(tree, Atspi.Role.PUSH_BUTTON, "Nesneler"))
pump(5.0, lambda: find(tree, Atspi.Role.TEXT, "Nesneler") is not None)
view = find(tree, Atspi.Role.TEXT, "Nesneler")
check("a second lesson replaces the first", view is not None, True)
if view is not None:
    check("its text", read_text(view), lesson_text(49))

# --- The logo leads to the courses page, a link's press opens its address
focus_events.clear()
press(find(tree, Atspi.Role.PUSH_BUTTON, "Kurslar"))
pump(2.0, lambda: "Kurslar" in focus_events)
check("the courses page, announced", "Kurslar" in focus_events, True)
# The contents page is hidden now, its titles still in the tree: a press on one does nothing.
press(next(n for n in tree() if role(n) == Atspi.Role.PUSH_BUTTON and n.get_name() == "foreach"))
pump(1.0)
check("a press on a hidden title changes nothing",
      showing_pages(), ["Kurslar"])
press(find(tree, Atspi.Role.LINK, "PHP"))
opened = os.path.join(work, "opened")
for _ in range(100):
    if os.path.exists(opened) and os.path.getsize(opened) > 0:
        break
    time.sleep(0.05)
check("a link's press hands its address to the opener",
      open(opened).read().split() if os.path.exists(opened) else [],
      [f"{site}/default.asp?bolum=php"])

# --- "CIKIŞ" ends the program normally
press(find(tree, Atspi.Role.PUSH_BUTTON, "CIKIŞ"))
try:
    check("CIKIŞ: exit status", program.wait(timeout=5), 0)
except subprocess.TimeoutExpired:
    check("CIKIŞ: program ended", "still running", "ended")
    program.kill()

check("no event about a hidden object", hidden_events[:5], [])
summary()
