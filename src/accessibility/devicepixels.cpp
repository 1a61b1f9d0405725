// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/devicepixels.h"

#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace accessibility {
namespace {

struct Scale {
    QPoint logicalOrigin;
    QPoint deviceOrigin;
    qreal ratio = 1.0;
    // Where the window ends, when it is a device pixel short of its logical size.
    QPoint deviceEnd{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
};

// Where the window has been put on the screen in device pixels itself (a frame with an odd edge
// at a whole scale, which no logical rectangle reaches): the window's platform placement notes
// it on the native window together with the logical geometry it was for.
constexpr char DeviceGeometryProperty[] = "phpdDeviceGeometry";

Scale scaleOf(const QWidget *widget) {
    const QWidget *top = widget->window();
    const QWindow *window = top->windowHandle();
    if (!window)
        return {};
    const QVariantList placed = window->property(DeviceGeometryProperty).toList();
    if (placed.size() == 2 && placed[0].toRect() == window->geometry()) {
        const QRect device = placed[1].toRect();
        return {window->geometry().topLeft(), device.topLeft(), window->devicePixelRatio(),
                device.topLeft() + QPoint(device.width(), device.height())};
    }
    // Qt keeps a screen's top-left corner at the same place in both systems and scales about it.
    const QScreen *screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return {origin, origin, window->devicePixelRatio()};
}

int scaled(int logical, int logicalOrigin, int deviceOrigin, int deviceEnd, qreal ratio) {
    return std::min(deviceOrigin + int(std::lround((logical - logicalOrigin) * ratio)), deviceEnd);
}

} // namespace

QRect toDevicePixels(const QWidget *widget, const QRect &logical) {
    const Scale s = scaleOf(widget);
    if (s.ratio == 1.0 && s.logicalOrigin == s.deviceOrigin)
        return logical;
    // Edges, not sizes, are scaled: neighbours stay neighbours, with no pixel lost between them.
    const auto x = [&](int edge) {
        return scaled(edge, s.logicalOrigin.x(), s.deviceOrigin.x(), s.deviceEnd.x(), s.ratio);
    };
    const auto y = [&](int edge) {
        return scaled(edge, s.logicalOrigin.y(), s.deviceOrigin.y(), s.deviceEnd.y(), s.ratio);
    };
    const int left = x(logical.x());
    const int top = y(logical.y());
    return {left, top, x(logical.x() + logical.width()) - left,
            y(logical.y() + logical.height()) - top};
}

QPoint fromDevicePixels(const QWidget *widget, const QPoint &device) {
    const Scale s = scaleOf(widget);
    if (s.ratio == 1.0 && s.logicalOrigin == s.deviceOrigin)
        return device;
    const auto back = [&](int d, int logicalOrigin, int deviceOrigin) {
        return logicalOrigin + int(std::floor((d - deviceOrigin) / s.ratio));
    };
    return {back(device.x(), s.logicalOrigin.x(), s.deviceOrigin.x()),
            back(device.y(), s.logicalOrigin.y(), s.deviceOrigin.y())};
}

} // namespace accessibility
