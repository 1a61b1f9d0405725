# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""soak.py PROBE COURSE_LESSONS [STEPS [SECONDS [SEED]]]

Thousands of random real inputs (XTEST: clicks, double clicks, wheel turns, key presses) at
random points of the real window, on a course where some lessons are missing, folders, FIFOs
or far too large. Every error box is answered as a user would. After each step exactly one
page is visible, the window is 800 x 600 at the top-left and the program is alive; at the end
nothing was written in the working folder or the home folder. The seed is printed, so a
failure can be replayed. Run it inside with-x11-session."""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import results  # noqa: E402

probe, lessons = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
steps = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 150
seed = int(sys.argv[5]) if len(sys.argv) > 5 else int(time.time())
print(f"seed {seed} ({steps} steps, at most {seconds:.0f} s): replay with "
      f"soak.py PROBE LESSONS {steps} {seconds:.0f} {seed}", flush=True)
rng = random.Random(seed)
CAPTION = "Tolvarin Offline Javascript Dersler"

work = tempfile.mkdtemp()
course, home, bindir = (os.path.join(work, d) for d in ("course", "home", "bin"))
os.makedirs(os.path.join(course, "dersler"))
os.makedirs(home)
os.makedirs(bindir)
with open(os.path.join(bindir, "xdg-open"), "w") as opener:  # links open nothing
    opener.write("#!/bin/sh\nexit 0\n")
os.chmod(os.path.join(bindir, "xdg-open"), 0o755)
for n in range(1, 108):
    path = os.path.join(course, "dersler", f"{n}.txt")
    kind = n % 7
    if kind == 1:
        continue  # missing
    if kind == 2:
        os.mkdir(path)
    elif kind == 3:
        os.mkfifo(path)
    elif kind == 4:
        with open(path, "wb") as f:
            f.truncate(64 << 20)  # sparse, far past the capacity
    elif kind == 5:
        with open(path, "wb") as f:
            f.write(b"\r\n" * (512 * 1024))  # more lines than the view takes
    else:
        shutil.copy(os.path.join(lessons, f"{n}.txt"), path)


def snapshot():
    seen = {}
    for top in (course, home):
        for root, dirs, files in os.walk(top):
            for name in dirs + files:
                p = os.path.join(root, name)
                st = os.lstat(p)
                seen[p] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return seen


before = snapshot()
runtime = os.path.join(work, "runtime")
os.mkdir(runtime, 0o700)
env = dict(os.environ, HOME=home, PATH=bindir + ":/usr/bin:/bin", XDG_RUNTIME_DIR=runtime)
env.pop("BROWSER", None)
program = subprocess.Popen([probe], cwd=course, env=env, stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, text=True)

d = display.Display()
root = d.screen().root
NAME = d.intern_atom("_NET_WM_NAME")
UTF8 = d.intern_atom("UTF8_STRING")


def client_windows():
    """Visible top-level clients of the program (the window, and the error box when up)."""
    found = []
    for frame in root.query_tree().children:
        stack = [frame]
        while stack:
            w = stack.pop()
            try:
                cls = w.get_wm_class()
                attrs = w.get_attributes()
            except Exception:
                continue
            if cls and cls[0] == os.path.basename(probe):
                if attrs.map_state == X.IsViewable:
                    found.append((frame, w))
                continue
            try:
                stack.extend(w.query_tree().children)
            except Exception:
                pass
    return found


def title(w):
    prop = w.get_full_property(NAME, UTF8)
    return prop.value.decode() if prop else ""


def main_window():
    for _ in range(200):
        for frame, w in client_windows():
            # Until the window manager has framed it, the window is its own top-level: the
            # frame's place is known only once it is reparented.
            if title(w) == CAPTION and frame.id != w.id:
                return frame, w
        time.sleep(0.05)
    sys.exit("FAIL: the window did not appear")


failures = []


def fail(why):
    failures.append(why)
    results.fail(f"at step {step}", why)


def state():
    program.stdin.write("state\n")
    program.stdin.flush()
    return program.stdout.readline().strip()


def outer(frame):
    g = frame.get_geometry()
    return g.x, g.y, g.width + 2 * g.border_width, g.height + 2 * g.border_width


def move(x, y):
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)


def button(b, times=1):
    for _ in range(times):
        xtest.fake_input(d, X.ButtonPress, b)
        xtest.fake_input(d, X.ButtonRelease, b)


def key(name):
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)


KEYS = ["Return", "Escape", "Tab", "space", "a", "z", "Down", "Up", "Next", "Prior",
        "BackSpace", "Delete", "Home", "End"]
step = 0
frame, client = main_window()
# Input goes where it should once the manager has made the window the active one, and the
# program's event loop turns (it answers a question on its standard input).
ACTIVE = d.intern_atom("_NET_ACTIVE_WINDOW")
for _ in range(500):
    active = root.get_full_property(ACTIVE, X.AnyPropertyType)
    if active and active.value and active.value[0] == client.id:
        break
    time.sleep(0.02)
state()
g = client.get_geometry()
origin = client.translate_coords(root, 0, 0)
cx, cy = -origin.x, -origin.y
start = time.time()
boxes = 0
while step < steps and time.time() - start < seconds:
    step += 1
    x, y = cx + rng.randrange(g.width), cy + rng.randrange(g.height)
    # "CIKIŞ" ends the program, as it should: the soak keeps clear of it.
    if 700 <= x - cx <= 770 and 520 <= y - cy:
        y = cy + rng.randrange(520)
    what = rng.random()
    move(x, y)
    if what < 0.55:
        button(1)
    elif what < 0.70:
        button(1, 2)
    elif what < 0.85:
        button(rng.choice((4, 5)), rng.randrange(1, 4))
    else:
        key(rng.choice(KEYS))
    d.sync()
    time.sleep(0.01)
    if program.poll() is not None:
        fail(f"the program ended with status {program.returncode}")
        break
    s = state()
    if "box=1" in s:
        boxes += 1
        # Answered as a user would: Enter, Escape, space on its button, or its close button.
        answer = rng.choice(("Return", "Escape", "space", "close"))
        for attempt in range(40):
            if answer == "close" or attempt >= 20:
                for f, w in client_windows():
                    if title(w) != CAPTION:
                        subprocess.run(["wmctrl", "-i", "-c", hex(w.id)], check=False)
            else:
                key(answer)
            d.sync()
            time.sleep(0.02)
            s = state()
            if "box=0" in s:
                break
        else:
            fail("the error box could not be dismissed")
            break
    if s != "pages=1 box=0":
        fail(f"state is '{s}'")
        break
    if outer(frame) != (0, 0, 800, 600):
        fail(f"the window is at {outer(frame)}")
        break

print(f"{step} steps in {time.time() - start:.1f} s, {boxes} error boxes answered", flush=True)
alive = program.poll() is None
if not alive and not failures:
    fail("the program is gone")
if alive:
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("the program did not end on SIGTERM")
after = snapshot()
if after != before:
    changed = sorted(set(after.items()) ^ set(before.items()))
    fail(f"files were written: {changed[:5]}")
shutil.rmtree(work, ignore_errors=True)
if not failures:
    results.verify("the soak: every input handled, the program as it was", True)
results.summary()
