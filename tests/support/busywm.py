#!/usr/bin/python3
"""busywm.py BUSY_MS LEFT,RIGHT,TOP,BOTTOM LOG [stale]

A window manager that is busy for a while after it announces a frame, as a real one taking a
window into its frame is: it frames every top-level window, those already up when it starts
included, in a frame of the sizes given, keeping the client where it was; announces the frame
(_NET_FRAME_EXTENTS); and then drops every request to move or resize that window for BUSY_MS
milliseconds. Later requests it obeys, frame and all. It answers _NET_REQUEST_FRAME_EXTENTS at
once. Each request it drops or
obeys is a line of LOG ("dropped WINDOW MS" or "obeyed WINDOW X,Y WxH MS", MS counted from the
window's frame announcement); "ready" once the windows that were up are framed. With "stale",
it first tells each window that was up a position it no longer has (0,0), as a busy openbox
sometimes does just before it takes the window into its frame. A client it
framed outlives it: the server hands the window back to the root window when it ends.
"""

import signal
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

busy = float(sys.argv[1]) / 1000
LEFT, RIGHT, TOP, BOTTOM = (int(n) for n in sys.argv[2].split(","))
log = open(sys.argv[3], "a", buffering=1)
stale = sys.argv[4:] == ["stale"]
d = display.Display()
root = d.screen().root
atom = {name: d.intern_atom(name) for name in (
    "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS", "WM_STATE")}
frames = {}     # client window id -> frame window
announced = {}  # client window id -> when its frame was announced

root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.sync()  # fails here if another manager runs
check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
for w in (root, check):
    w.change_property(atom["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW, 32, [check.id])
root.change_property(atom["_NET_SUPPORTED"], Xatom.ATOM, 32,
                     [atom[n] for n in ("_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
                                        "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS")])


def announce(client):
    client.change_property(atom["_NET_FRAME_EXTENTS"], Xatom.CARDINAL, 32,
                           [LEFT, RIGHT, TOP, BOTTOM])


def tell_position(client, x, y, width, height):
    # ICCCM: a client in a frame learns where it is on the screen from the manager.
    client.send_event(event.ConfigureNotify(
        window=client, event=client, x=x, y=y, width=width, height=height, border_width=0,
        above_sibling=X.NONE, override=0), event_mask=X.StructureNotifyMask)


def manage(client):
    if client.id in frames:
        return
    g = client.get_geometry()
    origin = client.translate_coords(root, 0, 0)
    x, y = -origin.x, -origin.y
    if stale:
        tell_position(client, 0, 0, g.width, g.height)
    client.change_save_set(X.SetModeInsert)
    frame = root.create_window(x - LEFT, y - TOP, g.width + LEFT + RIGHT, g.height + TOP + BOTTOM,
                               0, X.CopyFromParent,
                               event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    frames[client.id] = frame
    client.reparent(frame, LEFT, TOP)
    announced[client.id] = time.monotonic()
    announce(client)
    client.change_property(atom["WM_STATE"], atom["WM_STATE"], 32, [1, X.NONE])
    frame.map()
    client.map()
    tell_position(client, x, y, g.width, g.height)
    d.flush()


def configure(e):
    client = e.window
    frame = frames.get(client.id)
    if frame is None:
        values = {k: getattr(e, k) for k, bit in (("x", X.CWX), ("y", X.CWY),
                  ("width", X.CWWidth), ("height", X.CWHeight)) if e.value_mask & bit}
        client.configure(**values)
        return
    since = time.monotonic() - announced[client.id]
    if since < busy:
        log.write(f"dropped {client.id:#x} {since * 1000:.0f}\n")
        return
    g = frame.get_geometry()
    x = e.x if e.value_mask & X.CWX else g.x + LEFT
    y = e.y if e.value_mask & X.CWY else g.y + TOP
    width = e.width if e.value_mask & X.CWWidth else g.width - LEFT - RIGHT
    height = e.height if e.value_mask & X.CWHeight else g.height - TOP - BOTTOM
    frame.configure(x=x - LEFT, y=y - TOP, width=width + LEFT + RIGHT,
                    height=height + TOP + BOTTOM)
    client.configure(width=width, height=height)
    tell_position(client, x, y, width, height)
    log.write(f"obeyed {client.id:#x} {x},{y} {width}x{height} {since * 1000:.0f}\n")


signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
for w in root.query_tree().children:
    a = w.get_attributes()
    if w.id != check.id and a.map_state == X.IsViewable and not a.override_redirect:
        manage(w)
d.sync()
log.write("ready\n")
while True:
    e = d.next_event()
    if e.type == X.MapRequest:
        manage(e.window)
    elif e.type == X.ConfigureRequest:
        configure(e)
    elif e.type == X.ClientMessage and e.client_type == atom["_NET_REQUEST_FRAME_EXTENTS"]:
        announce(e.window)
    elif e.type == X.DestroyNotify and e.window.id in frames:
        frames.pop(e.window.id).destroy()
        announced.pop(e.window.id)
    d.flush()
