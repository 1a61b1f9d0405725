#include "platform/outergeometry.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>

QRect clientGeometry(const QRect &outer, const QMargins &frame, qreal devicePixelRatio) {
    const qreal r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Edges in device pixels, then back to the nearest logical pixel.
    auto logical = [r](qreal device) { return int(std::lround(device / r)); };
    const int left = logical(outer.left() * r + frame.left());
    const int top = logical(outer.top() * r + frame.top());
    const int right = logical((outer.left() + outer.width()) * r - frame.right());
    const int bottom = logical((outer.top() + outer.height()) * r - frame.bottom());
    return {QPoint(left, top), QSize(right - left, bottom - top)};
}

void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &frame) {
    const QWindow *handle = window->windowHandle();
    const qreal ratio = handle ? handle->devicePixelRatio() : window->devicePixelRatioF();
    const QRect client = clientGeometry(outer, frame, ratio);
    window->setFixedSize(client.size());
    // At a fractional ratio Qt asks the window manager for sizes in steps of whole logical
    // pixels counted from a base of zero; a fixed size that is an odd number of device pixels is
    // then cut down to the step below. Counted from the fixed size itself, no step is needed.
    if (ratio != 1.0)
        window->setBaseSize(client.size());
    // A top-level's geometry is its client area; placed inside the frame's extents, the frame
    // itself lands on `outer`.
    window->setGeometry(client);
}

void fitOwnDecorations(QWidget *window, const QSize &outer) {
    // On X11 Qt's frame margins are the window manager's frame, already allowed for.
    if (QGuiApplication::platformName() != u"wayland" || !window->windowHandle())
        return;
    const QMargins decorations = window->windowHandle()->frameMargins();
    if (decorations.isNull())
        return;
    window->setFixedSize(outer.shrunkBy(decorations));
}
