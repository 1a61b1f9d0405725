// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/devicepixels.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace accessibility {
namespace {

struct Scale {
    QPoint origin;
    qreal ratio = 1.0;
};

Scale scaleOf(const QWidget *widget) {
    const QWidget *top = widget->window();
    const QWindow *window = top->windowHandle();
    if (!window)
        return {};
    // Qt keeps a screen's top-left corner at the same place in both systems and scales about it.
    const QScreen *screen = window->screen();
    return {screen ? screen->geometry().topLeft() : QPoint(), window->devicePixelRatio()};
}

int scaled(int logical, int origin, qreal ratio) {
    return origin + int(std::lround((logical - origin) * ratio));
}

} // namespace

QRect toDevicePixels(const QWidget *widget, const QRect &logical) {
    const Scale s = scaleOf(widget);
    if (s.ratio == 1.0)
        return logical;
    // Edges, not sizes, are scaled: neighbours stay neighbours, with no pixel lost between them.
    const int left = scaled(logical.x(), s.origin.x(), s.ratio);
    const int top = scaled(logical.y(), s.origin.y(), s.ratio);
    const int right = scaled(logical.x() + logical.width(), s.origin.x(), s.ratio);
    const int bottom = scaled(logical.y() + logical.height(), s.origin.y(), s.ratio);
    return {left, top, right - left, bottom - top};
}

QPoint fromDevicePixels(const QWidget *widget, const QPoint &device) {
    const Scale s = scaleOf(widget);
    if (s.ratio == 1.0)
        return device;
    const auto back = [&](int d, int origin) {
        return origin + int(std::floor((d - origin) / s.ratio));
    };
    return {back(device.x(), s.origin.x()), back(device.y(), s.origin.y())};
}

} // namespace accessibility
