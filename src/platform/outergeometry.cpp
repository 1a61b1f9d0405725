#include "platform/outergeometry.h"

#include "platform/frameextents.h"

#include <QWidget>

void setOuterGeometry(QWidget *window, const QRect &outer) {
    const QMargins frame = predictFrameExtents(window);
    const QRect client = outer.marginsRemoved(frame);
    window->setFixedSize(client.size());
    // A top-level's geometry is its client area; placed inside the frame's extents, the frame
    // itself lands on `outer`.
    window->setGeometry(client);
}
