// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>

// The client rectangle, in logical pixels, that puts a frame of `frame` device pixels (what an
// X11 window manager reports) onto the logical rectangle `outer` at `devicePixelRatio`. At a
// ratio of 1 this is simply `outer` less the frame. At others the frame rarely is a whole number
// of logical pixels, and Qt rounds a window's logical position and size to device pixels each on
// its own: position and size are each chosen to land nearest, which keeps the frame's corner
// and its size within a device pixel of `outer` up to a ratio of 3.
QRect clientGeometry(const QRect &outer, const QMargins &frame, qreal devicePixelRatio);
