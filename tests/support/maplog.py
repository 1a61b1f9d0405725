#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""maplog.py LOG

Writes a line "mapped WINDOW X,Y WxH" to LOG the first time each child of the
root window is mapped, with the place and size it has at that moment: its
outer corner, and its size with its border. The geometry is followed from
the server's own events, in their order, so a window that comes up at a
wrong place and is moved at once is seen where it came up, as a user would
have seen it. "ready" once it listens.
"""

import signal
import sys

from Xlib import X, display

log = open(sys.argv[1], "a", buffering=1)
d = display.Display()
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
geometry = {}
for w in root.query_tree().children:
    g = w.get_geometry()
    geometry[w.id] = (g.x, g.y, g.width, g.height, g.border_width)
seen = set()
d.sync()
log.write("ready\n")
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    e = d.next_event()
    if e.type in (X.CreateNotify, X.ConfigureNotify) and \
            getattr(e, "parent", root) == root:
        geometry[e.window.id] = (e.x, e.y, e.width, e.height, e.border_width)
    elif e.type == X.ReparentNotify and e.parent == root:
        g = geometry.get(e.window.id, (0, 0, 0, 0, 0))
        geometry[e.window.id] = (e.x, e.y) + g[2:]
    elif e.type == X.DestroyNotify:
        # The server hands a destroyed window's id out again.
        seen.discard(e.window.id)
        geometry.pop(e.window.id, None)
    elif e.type == X.MapNotify and e.window.id not in seen:
        seen.add(e.window.id)
        x, y, width, height, border = geometry.get(e.window.id,
                                                   (0, 0, 0, 0, 0))
        log.write(f"mapped {e.window.id:#x} {x},{y} "
                  f"{width + 2 * border}x{height + 2 * border}\n")
