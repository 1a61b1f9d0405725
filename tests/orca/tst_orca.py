#!/usr/bin/python3
"""tst_orca.py BINARY COURSE_DIR SITE_BASE_URL

The real program with the real screen reader, Orca, driven by real key presses as a blind user
drives it: what Orca says is read from its debug log. Run it inside with-x11-session,
with-atspi-bus and with-orca, which starts Orca before the program, as a desktop does."""
import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

binary, course, site = sys.argv[1:4]
LOG = os.environ["ORCA_DEBUG_LOG"]
CAPTION = "Tolvarin Offline Javascript Dersler"
passed = failed = 0


def check(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"PASS: {name}")
    else:
        failed += 1
        print(f"FAIL: {name}: {detail}")


def spoken():
    """Every line Orca has spoken so far."""
    with open(LOG, encoding="utf-8", errors="replace") as f:
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?:\{|\[|$)", f.read(), re.M)


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = predicate()
        if result:
            return result
        time.sleep(0.05)
    return predicate()


def key(name, settle=0.4):
    """Presses a key as a user does and returns what Orca says in answer."""
    before = len(spoken())
    subprocess.run(["xdotool", "key", name], check=True)
    # Orca answers a key with one utterance or several in a row: wait for the first, then until
    # it has been quiet for a while.
    wait_for(lambda: len(spoken()) > before, 10.0)
    count = -1
    while count != len(spoken()):
        count = len(spoken())
        time.sleep(settle)
    return spoken()[before:]


def lesson_lines(n):
    with open(os.path.join(course, "dersler", f"{n}.txt"), "rb") as f:
        return [line.strip() for line in f.read().decode("cp1254").splitlines() if line.strip()]


work = tempfile.TemporaryDirectory()
os.mkdir(os.path.join(work.name, "bin"))
opened = os.path.join(work.name, "opened")
opener = os.path.join(work.name, "bin", "xdg-open")
with open(opener, "w") as f:
    f.write(f'#!/bin/sh\necho "$1" >>"{opened}"\n')
os.chmod(opener, 0o755)
env = dict(os.environ, PATH=f"{work.name}/bin:{os.environ['PATH']}")
env.pop("BROWSER", None)
program = subprocess.Popen([binary], cwd=course, env=env)

with open(os.path.join(course, "src", "lessons", "catalogue.cpp"), encoding="utf-8") as f:
    lesson_of = {title.replace('\\"', '"'): int(n)
                 for n, title in re.findall(r'\{(\d+), \d+, "((?:[^"\\]|\\.)*)"', f.read())}


def same_words(text):
    return " ".join(text.split())


def flat_review():
    """Every line of the window, top to bottom, as flat review speaks them."""
    answer = key("KP_Subtract")
    if any("Leaving flat review" in line for line in answer):
        key("KP_Subtract")
    lines = key("Insert+KP_Home")[-1:]
    for _ in range(80):
        answer = key("KP_Page_Up")
        if not answer or answer[-1] == lines[-1]:
            break
        lines.append(answer[-1])
    return lines


def review_to(item):
    """Moves flat review to the item `item` (a control's name) and returns whether it got there."""
    line = key("Insert+KP_Home")
    for _ in range(80):
        if line and item in line[-1]:
            break
        line = key("KP_Page_Up")
        if not line:
            return False
    # Items are words: a name of several words is reached at its first.
    first = item.split()[0]
    for _ in range(40):
        if any(same_words(s) == first for s in key("KP_Begin")):
            return True
        key("KP_Right")
    return False


def without_titles(lines, titles):
    """What is left of `lines` once each title is taken out once, longest first, and the titles
    that were not found."""
    text = " " + " ".join(lines) + " "
    missing = []
    for title in sorted(titles, key=len, reverse=True):
        at = text.find(" " + title + " ")
        if at < 0:
            missing.append(title)
        else:
            text = text[:at] + " |" + text[at + len(title) + 1:]
    return text, missing


# --- The window comes up and is spoken by its caption
frame = wait_for(lambda: [s for s in spoken() if CAPTION in s], 20)
check("the window is spoken by its caption", f"{CAPTION} frame." in frame, frame)
time.sleep(1.0)

# --- Flat review over the contents page: every title, none left out
lines = flat_review()
print("FLAT REVIEW, contents page:", *lines, sep="\n  ")
_, missing = without_titles(lines, lesson_of)
check("flat review speaks every title", not missing, f"missing {missing}")

# --- KP_Divide on a title opens exactly that lesson, and Orca names it
check("flat review reaches foreach", review_to("foreach"), "never reached")
before = len(spoken())
key("KP_Divide", settle=1.0)
# The page is announced by the lesson's name; a late synthesised click that lands on the view
# has Orca name the view instead, by the same name. A sanitized reader on two cores, with Orca
# beside it, has taken more than five seconds to be heard.
named = wait_for(lambda: [s for s in spoken()[before:] if same_words(s).startswith("foreach")], 20)
check("Orca names the opened lesson", named, spoken()[before:])
text = same_words(" ".join(lesson_lines(lesson_of["foreach"])))

# --- Tab, Control+Home and Down read the lesson's first lines, in order
key("Tab")
# Control+Home says nothing where the caret is at the start already: one line down first. Under
# load Orca can miss a key (its key listener does not answer Qt in time, "keyEventError
# NoReply"), and then says nothing: the two keys are pressed again, as a user would, and only
# silence every time fails.
first = []
for _ in range(3):
    key("Down")
    first = key("ctrl+Home")
    if first:
        break
# An empty line is read as "blank".
following = [line for _ in range(3) for line in key("Down")[-1:] if line != "blank"][:2]
print("LESSON, Control+Home:", first, "Down:", following)
check("Control+Home reads the lesson's first line",
      bool(first) and text.startswith(same_words(first[-1])), first)
check("Down reads the next ones",
      len(following) == 2 and text.startswith(same_words(" ".join(first[-1:] + following))),
      following)

# --- Flat review of the lesson page: its lines in reading order, each below the one before
key("Escape")
app = next(a for a in (Atspi.get_desktop(0).get_child_at_index(i)
                       for i in range(Atspi.get_desktop(0).get_child_count()))
           if a is not None and a.get_name() == os.path.basename(binary))


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def line_in_view(view, lowest):
    """The text of the lowest (or the highest) line the view shows, found by the character drawn
    at the lowest (highest) point of the view that has one."""
    box = Atspi.Component.get_extents(view, Atspi.CoordType.SCREEN)
    bottom = box.y + box.height - 1
    heights = range(bottom, box.y, -2) if lowest else range(box.y, bottom, 2)
    for y in heights:
        for x in range(box.x + 1, box.x + 80, 3):
            offset = Atspi.Text.get_offset_at_point(view, x, y, Atspi.CoordType.SCREEN)
            if offset >= 0:
                # Qt's bridge answers the older call, the one Orca makes, and not its successor.
                line = Atspi.Text.get_text_at_offset(view, offset,
                                                     Atspi.TextBoundaryType.LINE_START)
                return same_words(line.content)
    return None


chrome = ["Kurslar İçindekiler", "Ayırıcı çizgi", "Tolvarin Web Programlama Dersleri - "
          "www.tolvarin.com İÇİNDEKİLER CIKIŞ"]


def lesson_in_review(lines):
    """The lesson's lines among those flat review spoke: what is left once the page's own
    controls are taken out."""
    in_lesson = []
    for line in lines:
        for part in chrome:
            line = line.replace(part, " ")
        if same_words(line) and not re.fullmatch(r"scroll bar \d+ percent\.", same_words(line)):
            in_lesson.append(same_words(line))
    return in_lesson


lines = flat_review()
print("FLAT REVIEW, lesson page:", *lines, sep="\n  ")
in_lesson = lesson_in_review(lines)
check("flat review lists the lesson's lines in reading order",
      len(in_lesson) >= 20 and text.startswith(" ".join(in_lesson)), in_lesson[:6])
# Below the view's edge the window goes on with the footer: a line scrolled out of view is not on
# the screen, and reviewed at the footer's height a KP_Divide on it would click the footer.
lesson_view = next(n for n in walk(app) if n.get_role_name() == "text" and
                   n.get_state_set().contains(Atspi.StateType.SHOWING) and
                   same_words(n.get_name()) == "foreach")
last = line_in_view(lesson_view, lowest=True)
print("LESSON, last line in view:", last)
check("flat review of the lesson ends at the last line in view",
      bool(in_lesson) and in_lesson[-1] == last, f"last reviewed {in_lesson[-3:]}")
# Scrolled to its end, the lesson's first lines lie above the view, where the banner is.
key("ctrl+End")
lines = flat_review()
print("FLAT REVIEW, lesson page at its end:", *lines, sep="\n  ")
in_lesson = lesson_in_review(lines)
top_line = line_in_view(lesson_view, lowest=False)
print("LESSON at its end, first line in view:", top_line)
check("flat review of the scrolled lesson starts at the first line in view",
      bool(in_lesson) and in_lesson[0] == top_line and text.endswith(" ".join(in_lesson)),
      f"first reviewed {in_lesson[:3]}")

# --- A lesson three times the view's height: flat review finds the lines in view by their
# height, halving the text from its middle, which lies far below the view
LONG = "PHP-MySQL İlişkisi"
check("flat review reaches the contents banner", review_to("İçindekiler"), "never reached")
key("KP_Divide", settle=1.0)
check("flat review reaches the long lesson", review_to(LONG), "never reached")
before = len(spoken())
key("KP_Divide", settle=1.0)
wait_for(lambda: [s for s in spoken()[before:] if same_words(s).startswith(LONG)], 5)
lines = flat_review()
print("FLAT REVIEW, long lesson:", *lines, sep="\n  ")
in_lesson = lesson_in_review(lines)
long_text = same_words(" ".join(lesson_lines(lesson_of[LONG])))
last = line_in_view(lesson_view, lowest=True)
print("LONG LESSON, last line in view:", last)
check("flat review of the long lesson lists the lines in view, in order",
      len(in_lesson) >= 20 and long_text.startswith(" ".join(in_lesson)) and in_lesson[-1] == last,
      f"reviewed {in_lesson[:2]} ... {in_lesson[-2:]}")

# --- The courses page: every link, the announcement; a link hands exactly its address over
check("flat review reaches the logo", review_to("Kurslar"), "never reached")
key("KP_Divide", settle=1.0)
lines = flat_review()
print("FLAT REVIEW, courses page:", *lines, sep="\n  ")


nodes = list(walk(app))
link_names = [n.get_name() for n in nodes if n.get_role_name() == "link"]
memo2 = next(n for n in nodes if n.get_name() == "Duyuru")
announcement = same_words(Atspi.Text.get_text(memo2, 0, Atspi.Text.get_character_count(memo2)))
rest, missing = without_titles(lines, link_names + ["Madde işareti"] * 10)
check("flat review reaches all 46 links and the 10 bullets", len(link_names) == 46 and not missing,
      f"{len(link_names)} links, missing {missing}")
for part in chrome:
    rest = rest.replace(part, " ")
check("the announcement can be reviewed", same_words(rest.replace("|", " ")) == announcement,
      rest)

check("flat review reaches the PHP link", review_to("PHP"), "never reached")
key("KP_Divide", settle=1.0)
address = f"{site}/default.asp?bolum=php"
got = wait_for(lambda: open(opened).read().split() if os.path.exists(opened) else [], 20)
time.sleep(1.5)  # a late second click may follow the first: that one is Orca's
got = open(opened).read().split() if os.path.exists(opened) else []
check("KP_Divide on a link hands exactly its address to the browser",
      bool(got) and set(got) == {address}, got)


def showing_pages():
    window = app.get_child_at_index(0)
    children = [window.get_child_at_index(i) for i in range(window.get_child_count())]
    return [c.get_name() for c in children if c is not None and c.get_role_name() == "filler"
            and c.get_state_set().contains(Atspi.StateType.SHOWING)]


# --- A press on a title of the hidden contents page changes nothing
title = next(n for n in walk(app) if n.get_role_name() == "push button"
             and n.get_name() == "PHP'ye Giriş")
Atspi.Action.do_action(title, 0)
time.sleep(1.0)
check("a press on a hidden title changes nothing", showing_pages() == ["Kurslar"],
      showing_pages())

# --- CIKIŞ ends the program normally
Atspi.Action.do_action(next(n for n in walk(app) if n.get_role_name() == "push button"
                            and n.get_name() == "CIKIŞ"), 0)
try:
    check("CIKIŞ: exit status", program.wait(timeout=10) == 0, program.returncode)
except subprocess.TimeoutExpired:
    check("CIKIŞ: program ended", False, "still running")
    program.kill()
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
