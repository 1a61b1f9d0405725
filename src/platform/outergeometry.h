#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Gives a top-level window, created but not yet mapped, the outer geometry `outer`, frame and
// title bar included, where `frame` is what the window manager puts around it. The window
// becomes fixed at the client size that remains.
void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &frame);
