#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""busywm.py BUSY_MS LEFT,RIGHT,TOP,BOTTOM LOG [OPTION...]

A window manager that is busy for a while after it announces a frame, as a
real one taking a window into its frame is: it frames every top-level
window, those already up when it starts included, in a frame of the sizes
given, keeping the client where it was; announces the frame
(_NET_FRAME_EXTENTS); and then drops every request to move or resize that
window for BUSY_MS milliseconds. Later requests it obeys, frame and all. It
answers _NET_REQUEST_FRAME_EXTENTS at once. Each request it drops or obeys
is a line of LOG ("dropped WINDOW MS" or "obeyed WINDOW X,Y WxH MS", MS
counted from the window's frame announcement); "ready" once the windows
that were up are framed. A client it framed outlives it: the server hands
the window back to the root window when it ends.

It makes full screen or maximises a window when asked (_NET_WM_STATE), and
gives it back its size when asked again, logging "enlarged WINDOW" and
"restored WINDOW". Options, each a way real managers differ:
  stale        first tells each window that was up a position it no longer
               has (0,0), as a busy openbox sometimes does just before it
               takes the window into its frame
  silent       announces no frame and answers no question of it, as i3
  border=N     the frame window has an X border N pixels wide
  shadow=N     the frame window reaches N pixels beyond the frame it
               announces on every side, as an invisible shadow does
  answer=MS    answers the question of the frame only after MS
               milliseconds, handling nothing meanwhile (busy elsewhere)
  restore=X,Y  a window given back its size goes to X,Y (its frame's outer
               corner), not where it was
  restore-after=MS
               gives a window back its size only MS milliseconds after it
               is asked to, handling nothing meanwhile
  undrawn=MS   the frame window has an alpha channel (depth 32), as under a
               compositing manager, and is left fully transparent, as not
               drawn yet, for MS milliseconds after it takes the window in;
               it then draws the frame opaque and logs "drawn WINDOW"

It minimises a window as the ICCCM has it, and as managers that know
nothing of _NET_ACTIVE_WINDOW do: asked to (WM_CHANGE_STATE), it unmaps the
window and its frame and sets WM_STATE to Iconic ("iconified WINDOW"), and
only a map of the window by its program brings it back ("deiconified
WINDOW").
"""

import select
import signal
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

busy = float(sys.argv[1]) / 1000
LEFT, RIGHT, TOP, BOTTOM = (int(n) for n in sys.argv[2].split(","))
log = open(sys.argv[3], "a", buffering=1)
options = dict(o.partition("=")[::2] for o in sys.argv[4:])
stale = "stale" in options
silent = "silent" in options
BORDER = int(options.get("border", 0))
SHADOW = int(options.get("shadow", 0))
answer_delay = float(options.get("answer", 0)) / 1000
restore_at = (tuple(int(n) for n in options["restore"].split(","))
              if "restore" in options else None)
restore_delay = float(options.get("restore-after", 0)) / 1000
undrawn = float(options["undrawn"]) / 1000 if "undrawn" in options else None
# Where the client lies inside the frame window, and how much larger the
# frame window is than the client.
INSIDE_X, INSIDE_Y = LEFT + SHADOW, TOP + SHADOW
EXTRA_W, EXTRA_H = LEFT + RIGHT + 2 * SHADOW, TOP + BOTTOM + 2 * SHADOW

d = display.Display()
screen = d.screen()
root = screen.root
atom = {name: d.intern_atom(name) for name in (
    "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS", "WM_STATE", "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ", "WM_CHANGE_STATE")}
ENLARGING = {atom[n] for n in ("_NET_WM_STATE_FULLSCREEN",
                               "_NET_WM_STATE_MAXIMIZED_VERT",
                               "_NET_WM_STATE_MAXIMIZED_HORZ")}
frames = {}     # client window id -> frame window
announced = {}  # client window id -> when its frame was announced
states = {}     # client window id -> its _NET_WM_STATE atoms
normal = {}     # client window id -> its place and size before enlarged
iconic = set()  # client window ids minimised
to_draw = {}    # client window id -> when its frame is to be drawn

root.change_attributes(
    event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.sync()  # fails here if another manager runs
check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
for w in (root, check):
    w.change_property(atom["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW, 32,
                      [check.id])
supported = ["_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE",
             "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
             "_NET_WM_STATE_MAXIMIZED_HORZ"]
if not silent:
    supported += ["_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"]
root.change_property(atom["_NET_SUPPORTED"], Xatom.ATOM, 32,
                     [atom[n] for n in supported])


# The frame window of an alpha channel: its own visual and colormap, and a
# border pixel of its depth, or the server refuses it.
if undrawn is None:
    frame_depth, frame_look = X.CopyFromParent, {}
else:
    argb = next(v.visual_id for depth in screen.allowed_depths
                if depth.depth == 32 for v in depth.visuals
                if v.visual_class == X.TrueColor)
    frame_depth = 32
    frame_look = dict(visual=argb, colormap=root.create_colormap(
        argb, X.AllocNone), border_pixel=0, background_pixel=0)


def draw(client_id):
    frame = frames.get(client_id)
    if frame is None:
        return
    frame.change_attributes(background_pixel=0xff203040)
    frame.clear_area()
    d.sync()
    log.write(f"drawn {client_id:#x}\n")


def draw_due():
    """Draws the frames whose time has come; the seconds until the next."""
    now = time.monotonic()
    for client_id, when in list(to_draw.items()):
        if when <= now:
            del to_draw[client_id]
            draw(client_id)
    return max(0, min(to_draw.values()) - now) if to_draw else None


def announce(client):
    if not silent:
        client.change_property(atom["_NET_FRAME_EXTENTS"], Xatom.CARDINAL,
                               32, [LEFT, RIGHT, TOP, BOTTOM])


def tell_position(client, x, y, width, height):
    # ICCCM: a client in a frame learns where it is on the screen from the
    # manager.
    client.send_event(event.ConfigureNotify(
        window=client, event=client, x=x, y=y, width=width, height=height,
        border_width=0, above_sibling=X.NONE, override=0),
        event_mask=X.StructureNotifyMask)


def place(client, x, y, width, height):
    """Puts the client's area at x,y on the screen, width x height large."""
    frames[client.id].configure(x=x - INSIDE_X - BORDER,
                                y=y - INSIDE_Y - BORDER,
                                width=width + EXTRA_W,
                                height=height + EXTRA_H)
    client.configure(width=width, height=height)
    tell_position(client, x, y, width, height)


def manage(client):
    if client.id in iconic:
        iconic.discard(client.id)
        client.change_property(atom["WM_STATE"], atom["WM_STATE"], 32,
                               [1, X.NONE])
        frames[client.id].map()
        client.map()
        log.write(f"deiconified {client.id:#x}\n")
        return
    if client.id in frames:
        return
    g = client.get_geometry()
    origin = client.translate_coords(root, 0, 0)
    x, y = -origin.x, -origin.y
    if stale:
        tell_position(client, 0, 0, g.width, g.height)
    client.change_save_set(X.SetModeInsert)
    frame = root.create_window(
        x - INSIDE_X - BORDER, y - INSIDE_Y - BORDER, g.width + EXTRA_W,
        g.height + EXTRA_H, BORDER, frame_depth,
        event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask,
        **frame_look)
    frames[client.id] = frame
    if undrawn is not None:
        to_draw[client.id] = time.monotonic() + undrawn
    client.reparent(frame, INSIDE_X, INSIDE_Y)
    announced[client.id] = time.monotonic()
    announce(client)
    client.change_property(atom["WM_STATE"], atom["WM_STATE"], 32,
                           [1, X.NONE])
    frame.map()
    client.map()
    tell_position(client, x, y, g.width, g.height)
    d.flush()


def where(client):
    """The client's area on the screen: x, y, width, height."""
    g = frames[client.id].get_geometry()
    return (g.x + BORDER + INSIDE_X, g.y + BORDER + INSIDE_Y,
            g.width - EXTRA_W, g.height - EXTRA_H)


def configure(e):
    client = e.window
    frame = frames.get(client.id)
    if frame is None:
        values = {k: getattr(e, k) for k, bit in (
            ("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth),
            ("height", X.CWHeight)) if e.value_mask & bit}
        client.configure(**values)
        return
    since = time.monotonic() - announced[client.id]
    if since < busy:
        log.write(f"dropped {client.id:#x} {since * 1000:.0f}\n")
        return
    x, y, width, height = where(client)
    x = e.x if e.value_mask & X.CWX else x
    y = e.y if e.value_mask & X.CWY else y
    width = e.width if e.value_mask & X.CWWidth else width
    height = e.height if e.value_mask & X.CWHeight else height
    place(client, x, y, width, height)
    log.write(f"obeyed {client.id:#x} {x},{y} {width}x{height} "
              f"{since * 1000:.0f}\n")


def change_state(e):
    client = e.window
    if client.id not in frames:
        return
    action, first, second = e.data[1][:3]
    now = set(states.get(client.id, ()))
    for a in (first, second):
        if a not in ENLARGING:
            continue
        if action == 1 or (action == 2 and a not in now):
            now.add(a)
        else:
            now.discard(a)
    was = bool(states.get(client.id))
    states[client.id] = now
    client.change_property(atom["_NET_WM_STATE"], Xatom.ATOM, 32,
                           sorted(now))
    if now and not was:
        normal[client.id] = where(client)
        place(client, 0, 0, screen.width_in_pixels, screen.height_in_pixels)
        log.write(f"enlarged {client.id:#x}\n")
    elif was and not now:
        time.sleep(restore_delay)
        x, y, width, height = normal.pop(client.id)
        if restore_at:
            x = restore_at[0] + BORDER + INSIDE_X
            y = restore_at[1] + BORDER + INSIDE_Y
        place(client, x, y, width, height)
        log.write(f"restored {client.id:#x}\n")


def iconify(client):
    if client.id not in frames or client.id in iconic:
        return
    iconic.add(client.id)
    client.unmap()
    frames[client.id].unmap()
    client.change_property(atom["WM_STATE"], atom["WM_STATE"], 32,
                           [3, X.NONE])
    log.write(f"iconified {client.id:#x}\n")


signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
for w in root.query_tree().children:
    a = w.get_attributes()
    if (w.id != check.id and a.map_state == X.IsViewable
            and not a.override_redirect):
        manage(w)
d.sync()
log.write("ready\n")
while True:
    wait = draw_due()
    if not d.pending_events():
        select.select([d], [], [], wait)
        continue
    e = d.next_event()
    if e.type == X.MapRequest:
        manage(e.window)
    elif e.type == X.ConfigureRequest:
        configure(e)
    elif e.type == X.ClientMessage:
        if (e.client_type == atom["_NET_REQUEST_FRAME_EXTENTS"]
                and not silent):
            time.sleep(answer_delay)
            announce(e.window)
        elif e.client_type == atom["_NET_WM_STATE"]:
            change_state(e)
        elif (e.client_type == atom["WM_CHANGE_STATE"]
              and e.data[1][0] == 3):
            iconify(e.window)
    elif e.type == X.DestroyNotify and e.window.id in frames:
        frames.pop(e.window.id).destroy()
        announced.pop(e.window.id)
        to_draw.pop(e.window.id, None)
        iconic.discard(e.window.id)
    d.flush()
