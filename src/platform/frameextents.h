#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager will put around `window` once it is mapped (left, top = title
// bar, right, bottom), asked for before mapping. Zero when there is no window manager that
// can say, or on a platform without one (offscreen).
QMargins predictFrameExtents(QWidget *window);
