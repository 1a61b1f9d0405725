#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The client rectangle, in logical pixels, that puts a frame of `frame` device pixels (what an
// X11 window manager reports) onto the logical rectangle `outer` at `devicePixelRatio`. At a
// ratio of 1 this is simply `outer` less the frame. At others the frame rarely is a whole number
// of logical pixels: each edge is rounded to the nearest one, which leaves the frame within a
// device pixel of `outer` up to a ratio of 2.
QRect clientGeometry(const QRect &outer, const QMargins &frame, qreal devicePixelRatio);

// Gives a top-level window, created but not yet mapped, the outer geometry `outer` (logical
// pixels), frame and title bar included, where `frame` is what the window manager puts around
// it, in device pixels. The window becomes fixed at the client size that remains.
void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &frame);

// Fits a top-level window that has just been shown, before its first frame, into `outer`
// (logical pixels) together with the decorations Qt draws around it itself, where it does: on
// Wayland when the compositor leaves decorations to the client. Their size is known only once
// the window is shown. Elsewhere the frame is not Qt's and this does nothing.
void fitOwnDecorations(QWidget *window, const QSize &outer);
