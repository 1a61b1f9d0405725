#include "platform/outergeometry.h"

#include <QWidget>

void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &frame) {
    const QRect client = outer.marginsRemoved(frame);
    window->setFixedSize(client.size());
    // A top-level's geometry is its client area; placed inside the frame's extents, the frame
    // itself lands on `outer`.
    window->setGeometry(client);
}
