#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""tst_orca.py BINARY COURSE_DIR SITE_BASE_URL

The real program with the real screen reader, Orca, driven by real key presses as a blind user
drives it: what Orca says is read from its debug log. Run it inside with-x11-session,
with-atspi-bus and with-orca, which starts Orca before the program, as a desktop does.

Keys are pressed as a person presses them: a modifier is held down until Orca has answered the
key it goes with (Orca takes the modifiers from its last input event). Every line Orca speaks is
read, whatever form its log gives it, and each answer is compared whole, so that one character
spoken where a line was due fails. Nothing waits for a fixed time: a key of Orca's own is
answered when Orca has handled it (its log says so), a key of the program's when Orca has spoken
and gone quiet."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibletree import walk  # noqa: E402
from waits import wait_for  # noqa: E402
from catalogue import lesson_of_title  # noqa: E402
from results import verify as check, summary  # noqa: E402

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

binary, course, site = sys.argv[1:4]
LOG = os.environ["ORCA_DEBUG_LOG"]
SESSION = os.environ.get("ORCA_SESSION_DIR", tempfile.gettempdir())
CAPTION = "Tolvarin Offline Javascript Dersler"


class Speech:
    """What Orca has said, read from its debug log as it grows: each line with the language
    Orca asked a voice for, the echo of a pressed key set apart; and which of its own keys Orca
    has finished handling."""

    # A line is written as 'text'{voice}, 'text' {voice} (a key's echo, a single character),
    # 'text'[{voice}] (flat review), or 'text' alone.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\}| ?\[.*\])?$")

    def __init__(self, path):
        self.file = open(path, "rb")
        self.rest = b""
        self.lines = []  # (text, language, is_echo)
        self.handled = []  # (key name, number of lines said by then)
        self.clicks = 0
        self.routed = None  # where Orca last moved the pointer to
        self.caret_moves = 0
        self.language = None
        self.echo = False

    def poll(self):
        self.rest += self.file.read()
        *complete, self.rest = self.rest.split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "replace").rstrip("\r")
            if "SPEECH OUTPUT: '" in line:
                m = self.LINE.search(line)
                # A form not foreseen is still speech: never taken for silence.
                text = m.group(1) if m else line.split("SPEECH OUTPUT: '", 1)[1]
                self.lines.append((text, self.language, self.echo))
                self.echo = False
            elif "Presenting keyboard event" in line:
                self.echo = True
            elif "voice requested with language=" in line:
                m = re.search(r"language='([^']*)'", line)
                self.language = m.group(1) if m else None
            elif line.startswith("^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: '"):
                self.handled.append((line.split("'")[1], len(self.lines)))
            elif "EVENT MANAGER: object:text-caret-moved for" in line:
                self.caret_moves += 1
            elif "EVENT SYNTHESIZER: Generating b1c mouse event" in line:
                self.clicks += 1
            elif "EVENT SYNTHESIZER: Generating abs mouse event at " in line:
                m = re.search(r"at (\d+),(\d+)", line)
                self.routed = (int(m.group(1)), int(m.group(2))) if m else None
        return self

    def said(self, start=0):
        """The lines said since line number `start`, without key echoes."""
        return [text for text, _, echo in self.poll().lines[start:] if not echo]

    def language_of(self, text, start=0):
        for said, language, echo in reversed(self.poll().lines[start:]):
            if said == text and not echo:
                return language
        return None


speech = Speech(LOG)


def quiet_after(start, first_within, quiet=0.3):
    """Waits for Orca to say something after line `start`, then until it has been quiet for a
    while (an answer can be several lines, each from its own event); returns what it said."""
    wait_for(lambda: speech.said(start), first_within)
    count, since = len(speech.poll().lines), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.02)
        if len(speech.poll().lines) != count:
            count, since = len(speech.lines), time.monotonic()
    return speech.said(start)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


# How Orca's log names a key it handled: by the character it types, for some.
LOGGED_AS = {"KP_Subtract": {"-"}, "KP_Enter": {"Return"}, "KP_Divide": {"/"}}


def review(keyname, orca_key=False, within=15):
    """Presses one of Orca's own keys (flat review: the keypad; with Orca's key, Insert, held)
    and returns what Orca said in answer, once it has handled the key."""
    start, handled = len(speech.poll().lines), len(speech.handled)
    if orca_key:
        xdotool("keydown", "Insert", "key", keyname)
    else:
        xdotool("key", keyname)
    names = {keyname} | LOGGED_AS.get(keyname, set())
    done = wait_for(lambda: any(k in names for k, _ in speech.poll().handled[handled:]), within)
    if orca_key:
        xdotool("keyup", "Insert")
    if not done:
        print(f"NOTE: Orca did not handle {keyname} within {within} s", flush=True)
    return speech.said(start)


def press(keyname, modifier=None, within=10):
    """Presses a key of the program's, the modifier held down until Orca has answered (or has
    had `within` seconds to); returns what Orca said."""
    start = len(speech.poll().lines)
    if modifier:
        xdotool("keydown", modifier, "key", keyname)
        answer = quiet_after(start, within)
        xdotool("keyup", modifier)
        return answer
    xdotool("key", keyname)
    return quiet_after(start, within)


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True).stdout
    m = re.search(r"x:(\d+) y:(\d+)", out)
    return (int(m.group(1)), int(m.group(2))) if m else None


def click_reviewed():
    """Clicks the item flat review is on, as an Orca user does: the pointer routed to it first
    (Orca+KP_Divide), then KP_Divide. Orca checks that its click moved the pointer, and reading
    the pointer back too soon on a busy machine it takes the click for a miss and clicks again
    (where the first click has opened a lesson, into its view); with the pointer already there
    it has nothing to doubt."""
    speech.routed = None
    review("KP_Divide", orca_key=True)
    if not wait_for(lambda: speech.poll().routed and pointer() == speech.routed, 10):
        print(f"NOTE: the pointer is at {pointer()}, Orca routed it to {speech.routed}",
              flush=True)
    review("KP_Divide")


def lesson_lines(n):
    with open(os.path.join(course, "dersler", f"{n}.txt"), "rb") as f:
        return [line.strip() for line in f.read().decode("cp1254").splitlines() if line.strip()]


def same_words(text):
    return " ".join(text.split())


def as_spoken(text):
    """`text` as Orca 48 speaks a run of four or more of one punctuation mark ("vs...." is
    "vs 4 . characters"), with its words as same_words gives them: Orca 43 speaks the run as it
    is, so the text and what either Orca said compare alike once both are put this way."""
    return same_words(re.sub(r"([^\w\s])\1{3,}",
                             lambda m: f" {len(m.group(0))} {m.group(1)} characters ", text))


# --- The program, in a process group of its own, its error output kept
work = tempfile.TemporaryDirectory()
os.mkdir(os.path.join(work.name, "bin"))
opened = os.path.join(work.name, "opened")
opener = os.path.join(work.name, "bin", "xdg-open")
with open(opener, "w") as f:
    f.write(f'#!/bin/sh\necho "$1" >>"{opened}"\n')
os.chmod(opener, 0o755)
env = dict(os.environ, PATH=f"{work.name}/bin:{os.environ['PATH']}")
env.pop("BROWSER", None)
reader_err_path = os.path.join(SESSION, "reader.err")
reader_err = open(reader_err_path, "w")
program = subprocess.Popen([binary], cwd=course, env=env, stderr=reader_err,
                           start_new_session=True)


def reader_running():
    # Asked without reaping: until reaped, the number stays the program's own.
    try:
        return os.waitid(os.P_PID, program.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None
    except ChildProcessError:
        return False


def reader_fate():
    """How the program ended, as its status and its last words on the error output say."""
    status = program.returncode
    how = (f"killed by {signal.Signals(-status).name}" if status is not None and status < 0
           else f"exit status {status}")
    with open(reader_err_path, errors="replace") as f:
        last = [line.rstrip() for line in f if line.startswith("php-dersleri:")]
    return how + (f" ({'; '.join(last)})" if last else "")


lesson_of = lesson_of_title()


def enter_review():
    """Flat review, begun afresh over what the window shows now."""
    answer = review("KP_Subtract")
    if any("Leaving flat review" in line for line in answer):
        review("KP_Subtract")


def undisturbed(walk, what, before=None):
    """Runs `walk`, a series of flat review keys, until no caret moved in the program meanwhile.
    Under load Qt's bridge gives up waiting for Orca's answer to a key after 100 ms and hands
    the key to the program as well ("keyEventError NoReply"): KP_Page_Up becomes Page Up in the
    text view, the caret moves, and Orca starts its review afresh from the caret, in the middle
    of the walk. The walk is begun again from its start, with flat review begun anew, after
    `before` (if given) has put back what the walk reviews: the keys the program was handed
    have scrolled the view."""
    for attempt in range(3):
        if before:
            before()
        moves = speech.poll().caret_moves
        result = walk()
        if speech.poll().caret_moves == moves:
            return result
        print(f"NOTE: the caret moved during {what}: begun again", flush=True)
    return result


def flat_review(before=None):
    """Every line of the window, top to bottom, as flat review speaks them; `before` sets up
    what is reviewed, again for every attempt."""
    def walk():
        enter_review()
        lines = review("KP_Home", orca_key=True)[-1:]
        for _ in range(80):
            answer = review("KP_Page_Up")
            if not answer or answer[-1] == lines[-1]:
                break
            lines.append(answer[-1])
        return lines
    return undisturbed(walk, "flat review", before)


def review_to(item, exact=None):
    """Moves flat review to the item `item` (a control's name, or a line that fully matches
    `exact`) and returns whether it got there."""
    def walk():
        line = review("KP_Home", orca_key=True)
        for _ in range(80):
            if line and item in line[-1]:
                break
            line = review("KP_Page_Up")
            if not line:
                return False
        # Items are words: a name of several words is reached at its first.
        first = item.split()[0]
        for _ in range(40):
            answer = review("KP_Begin")
            if any(same_words(s) == first or (exact and re.fullmatch(exact, s))
                   for s in answer):
                return True
            review("KP_Right")
        return False
    return undisturbed(walk, f"the way to {item}")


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


def find_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == os.path.basename(binary):
            return child
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def showing_pages():
    window = app.get_child_at_index(0)
    children = [window.get_child_at_index(i) for i in range(window.get_child_count())]
    return [c.get_name() for c in children if c is not None and c.get_role() == Atspi.Role.FILLER
            and showing(c)]


def text_view(name):
    return next((n for n in walk(app) if n.get_role() == Atspi.Role.TEXT and showing(n)
                 and same_words(n.get_name()) == name), None)


def line_at_caret(view):
    offset = Atspi.Text.get_caret_offset(view)
    return same_words(Atspi.Text.get_text_at_offset(view, offset,
                                                    Atspi.TextBoundaryType.LINE_START).content)


def spoken_as_line(answer, view):
    """Whether Orca's answer is the line the caret is on, whole (an empty one is "blank")."""
    expected = line_at_caret(view) or "blank"
    return bool(answer) and as_spoken(answer[-1]) == as_spoken(expected), expected


def line_key(view, keyname, modifier=None, restore=None):
    """A key that moves the caret of `view` to another line, answered by Orca reading it. Under
    load Orca can miss a key (its key listener does not answer Qt in time); the key is pressed
    again only once the caret is back where the key needs it (`restore`, a key that undoes the
    move), so a reader that never answers still fails. Returns (answer, expected)."""
    for _ in range(3):
        before = Atspi.Text.get_caret_offset(view)
        answer = press(keyname, modifier)
        ok, expected = spoken_as_line(answer, view)
        if answer or restore is None:
            return answer, expected
        print(f"NOTE: Orca said nothing at {modifier or ''} {keyname}: the caret is put back",
              flush=True)
        restore()
        wait_for(lambda: Atspi.Text.get_caret_offset(view) == before, 5)
    return answer, expected


def leave_start(view):
    """Puts the caret of `view` one line down, so that Control+Home has somewhere to go."""
    if Atspi.Text.get_caret_offset(view) == 0:
        press("Down")
        wait_for(lambda: Atspi.Text.get_caret_offset(view) > 0, 5)


try:
    # --- The window comes up and is spoken by its caption; the page it shows is named
    frame = wait_for(lambda: [s for s in speech.said() if CAPTION in s], 60)
    # (Orca 48 speaks the window's line without the full stop Orca 43 gives it.)
    check("the window is spoken by its caption",
          bool({f"{CAPTION} frame.", f"{CAPTION} frame"} & set(frame)), frame)
    app = wait_for(find_app, 10)
    named_at_start = wait_for(lambda: "İçindekiler." in speech.said(), 10)
    check("the contents page is named at start", named_at_start, speech.said())
    start = len(speech.poll().lines)
    answer = review("KP_Enter")
    check("\"where am I\" names the contents page", answer[-1:] == ["İçindekiler."], answer)

    # --- Flat review over the contents page: every title, none left out
    lines = flat_review()
    print("FLAT REVIEW, contents page:", *lines, sep="\n  ")
    _, missing = without_titles(lines, lesson_of)
    check("flat review speaks every title", not missing, f"missing {missing}")

    # --- KP_Divide on a title opens exactly that lesson, and Orca names it
    check("flat review reaches foreach", review_to("foreach"), "never reached")
    start, clicks = len(speech.poll().lines), speech.clicks
    click_reviewed()
    # The page is announced by the lesson's name. Where Orca's click seemed to miss (the
    # pointer had not moved yet when it looked), Orca clicks once more; that click lands on
    # the lesson's view, and Orca names the view, by the lesson's name, instead of the page.
    named = wait_for(lambda: [s for s in speech.said(start) if s in ("foreach.", "foreach text.")],
                     20)
    check("Orca names the opened lesson", named, speech.said(start))
    if speech.clicks - clicks > 1:
        print(f"NOTE: Orca clicked {speech.clicks - clicks} times", flush=True)
    view = wait_for(lambda: text_view("foreach"), 10)
    check("the lesson view shows foreach", view is not None, showing_pages())
    text = same_words(" ".join(lesson_lines(lesson_of["foreach"])))

    # --- Tab, Control+Home and Down read the lesson's lines, each whole, in Turkish
    press("Tab")
    leave_start(view)
    start = len(speech.poll().lines)
    first, expected = line_key(view, "Home", "ctrl", restore=lambda: leave_start(view))
    print("LESSON, Control+Home:", first, "expected:", expected)
    check("Control+Home reads the lesson's first line, whole",
          [same_words(a) for a in first[-1:]] == [expected] and text.startswith(expected), first)
    check("the lesson's line is spoken as Turkish",
          bool(first) and speech.language_of(first[-1], start) == "tr", speech.lines[start:])
    following = []
    for _ in range(3):
        answer, expected = line_key(view, "Down", restore=lambda: press("Up"))
        following.append(([same_words(a) for a in answer[-1:]], expected))
    print("LESSON, Down:", following)
    check("Down reads the next lines, each whole",
          all(answer == [expected] for answer, expected in following), following)

    # --- The lesson's scroll bar is reviewed by its name (Orca 48 adds the position in percent)
    enter_review()
    bar = review_to("scroll bar", exact=r"scroll bar \d+ percent\.")
    object_line = review("KP_Begin", orca_key=True) if bar else []
    check("the lesson's scroll bar is reviewed by its name",
          bool(re.fullmatch(r"Ders metni scroll bar \d+( \d+ percent)?\.",
                            (object_line or [""])[-1])),
          object_line)

    # --- Flat review of the lesson page: its lines in reading order, each below the one before
    def line_in_view(view, lowest):
        """The text of the lowest (or the highest) line with text the view shows, found by the
        character drawn at the lowest (highest) point of the view that has one."""
        box = Atspi.Component.get_extents(view, Atspi.CoordType.SCREEN)
        bottom = box.y + box.height - 1
        heights = range(bottom, box.y, -2) if lowest else range(box.y, bottom, 2)
        for y in heights:
            for x in range(box.x + 1, box.x + 80, 3):
                offset = Atspi.Text.get_offset_at_point(view, x, y, Atspi.CoordType.SCREEN)
                if offset >= 0:
                    # Qt's bridge answers the older call, the one Orca makes, not its successor.
                    line = Atspi.Text.get_text_at_offset(view, offset,
                                                         Atspi.TextBoundaryType.LINE_START)
                    # Flat review passes over an empty line (the gap between two paragraphs),
                    # so the line it ends or starts at is the nearest one with text.
                    if same_words(line.content):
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
            if same_words(line) and not re.fullmatch(r"scroll bar \d+ percent\.",
                                                     same_words(line)):
                in_lesson.append(same_words(line))
        return in_lesson

    lines = flat_review()
    print("FLAT REVIEW, lesson page:", *lines, sep="\n  ")
    in_lesson = lesson_in_review(lines)
    check("flat review lists the lesson's lines in reading order",
          len(in_lesson) >= 20 and text.startswith(" ".join(in_lesson)), in_lesson[:6])
    # Below the view's edge the window goes on with the footer: a line scrolled out of view is
    # not on the screen, and reviewed at the footer's height a KP_Divide on it would click the
    # footer.
    last = line_in_view(view, lowest=True)
    print("LESSON, last line in view:", last)
    check("flat review of the lesson ends at the last line in view",
          bool(in_lesson) and in_lesson[-1] == last, f"last reviewed {in_lesson[-3:]}")
    # Scrolled to its end, the lesson's first lines lie above the view, where the banner is.
    lines = flat_review(before=lambda: press("End", "ctrl"))
    print("FLAT REVIEW, lesson page at its end:", *lines, sep="\n  ")
    in_lesson = lesson_in_review(lines)
    top_line = line_in_view(view, lowest=False)
    print("LESSON at its end, first line in view:", top_line)
    check("flat review of the scrolled lesson starts at the first line in view",
          bool(in_lesson) and in_lesson[0] == top_line and text.endswith(" ".join(in_lesson)),
          f"first reviewed {in_lesson[:3]}")

    # --- A lesson three times the view's height: flat review finds the lines in view by their
    # height, halving the text from its middle, which lies far below the view
    LONG = "PHP-MySQL İlişkisi"
    check("flat review reaches the contents banner", review_to("İçindekiler"), "never reached")
    start = len(speech.poll().lines)
    click_reviewed()
    wait_for(lambda: "İçindekiler." in speech.said(start), 20)
    check("flat review reaches the long lesson", review_to(LONG), "never reached")
    start = len(speech.poll().lines)
    click_reviewed()
    wait_for(lambda: [s for s in speech.said(start) if same_words(s).startswith(LONG)], 20)
    wait_for(lambda: text_view(LONG), 10)
    lines = flat_review()
    print("FLAT REVIEW, long lesson:", *lines, sep="\n  ")
    in_lesson = lesson_in_review(lines)
    long_text = same_words(" ".join(lesson_lines(lesson_of[LONG])))
    last = line_in_view(view, lowest=True)
    print("LONG LESSON, last line in view:", last)
    # (Compared without spaces: a line that wraps after a hyphen, "php-" and "mysql", joins
    # with none.)
    check("flat review of the long lesson lists the lines in view, in order",
          len(in_lesson) >= 20
          and "".join(long_text.split()).startswith("".join("".join(in_lesson).split()))
          and in_lesson[-1] == last, f"reviewed {in_lesson[:2]} ... {in_lesson[-2:]}")

    # --- The courses page: every link, the announcement; a link hands exactly its address on
    check("flat review reaches the logo", review_to("Kurslar"), "never reached")
    start = len(speech.poll().lines)
    click_reviewed()
    wait_for(lambda: "Kurslar." in speech.said(start), 20)
    lines = flat_review()
    print("FLAT REVIEW, courses page:", *lines, sep="\n  ")
    nodes = list(walk(app))
    link_names = [n.get_name() for n in nodes if n.get_role() == Atspi.Role.LINK]
    memo2 = next(n for n in nodes if n.get_name() == "Duyuru")
    announcement = same_words(Atspi.Text.get_text(memo2, 0, Atspi.Text.get_character_count(memo2)))
    rest, missing = without_titles(lines, link_names + ["Madde işareti"] * 10)
    check("flat review reaches all 46 links and the 10 bullets",
          len(link_names) == 46 and not missing, f"{len(link_names)} links, missing {missing}")
    for part in chrome:
        rest = rest.replace(part, " ")
    check("the announcement can be reviewed",
          as_spoken(rest.replace("|", " ")) == as_spoken(announcement), rest)

    # --- The announcement read with its caret, as any text: line by line, by character
    answer = press("Tab")
    check("Tab enters the announcement", "Duyuru read only text." in answer, answer)
    moves = []
    for keyname, modifier, restore in (("Down", None, lambda: press("Up")),
                                       ("Down", None, lambda: press("Up")),
                                       ("End", "ctrl", lambda: press("Home", "ctrl"))):
        answer, expected = line_key(memo2, keyname, modifier, restore)
        moves.append((keyname, [as_spoken(a) for a in answer[-1:]], as_spoken(expected)))
    print("ANNOUNCEMENT:", moves)
    check("Down and Control+End read the announcement's lines, whole",
          all(answer == [expected] for _, answer, expected in moves), moves)
    press("Home", "ctrl")
    caret = Atspi.Text.get_caret_offset(memo2)
    answer = press("Right")
    character = Atspi.Text.get_text(memo2, caret + 1, caret + 2)
    check("Right reads the next character", answer[-1:] == [character], (answer, character))

    check("flat review reaches the PHP link", review_to("PHP"), "never reached")
    start, clicks = len(speech.poll().lines), speech.clicks
    click_reviewed()
    address = f"{site}/default.asp?bolum=php"

    def handed():
        return open(opened).read().split() if os.path.exists(opened) else []

    # Orca clicks once more where it thinks the first click missed; a second click close
    # after the first is a double click, which hands nothing on. Whatever came of them has
    # come once Orca has handled the key and the address has arrived.
    got = wait_for(handed, 20)
    wait_for(lambda: len(handed()) >= speech.poll().clicks - clicks, 2)
    got = handed()
    check("KP_Divide on a link hands exactly its address to the browser",
          bool(got) and set(got) == {address}, got)

    # --- A press on a title of the hidden contents page changes nothing. The logo's press,
    # queued after it, shows that the program has come to it: its announcement comes after.
    title = next(n for n in walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON
                 and n.get_name() == "PHP'ye Giriş")
    logo = next(n for n in walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON
                and n.get_name() == "Kurslar")
    start = len(speech.poll().lines)
    Atspi.Action.do_action(title, 0)
    Atspi.Action.do_action(logo, 0)
    wait_for(lambda: "Kurslar." in speech.said(start), 20)
    check("a press on a hidden title changes nothing", showing_pages() == ["Kurslar"],
          showing_pages())

    # --- CIKIŞ ends the program normally
    Atspi.Action.do_action(next(n for n in walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON
                                and n.get_name() == "CIKIŞ"), 0)
    try:
        program.wait(timeout=20)
        check("CIKIŞ: exit status", program.returncode == 0, reader_fate())
    except subprocess.TimeoutExpired:
        check("CIKIŞ: program ended", False, "still running")
except Exception as error:  # noqa: BLE001 - a failure of the test itself is reported as one
    import traceback
    traceback.print_exc()
    check("the test ran to its end", False, repr(error))
finally:
    if reader_running():
        # Its group's number is its own while it is unreaped.
        os.killpg(program.pid, signal.SIGKILL)
        program.wait()
        print("The reader was still running at the end: killed", flush=True)
    elif program.returncode is None:
        program.wait()
    # How the reader ended, for every run: a reader that vanished shows here how.
    print(f"READER: {reader_fate()}", flush=True)
summary()
