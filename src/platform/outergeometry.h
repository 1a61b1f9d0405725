#pragma once

#include <QRect>

class QWidget;

// Gives a top-level window, created but not yet mapped, the outer geometry `outer`: frame and
// title bar included, whatever the window manager draws around it. The window becomes fixed
// at the client size that remains.
void setOuterGeometry(QWidget *window, const QRect &outer);
