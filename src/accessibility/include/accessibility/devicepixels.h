// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

class QPoint;
class QRect;
class QWidget;

// Qt's AT-SPI bridge hands a screen reader what our interfaces say, as it is; a reader takes
// positions in the screen's own pixels (it clicks there through the X server), while Qt's are
// logical ones, scaled by QT_SCALE_FACTOR or the screen's DPI. Our interfaces convert at the
// edge, about the origin of the screen the widget's window is on.
namespace accessibility {

// `logical`, a rectangle on the screen in Qt's global coordinates, in device pixels.
QRect toDevicePixels(const QWidget *widget, const QRect &logical);
// A point on the screen in device pixels, in Qt's global coordinates.
QPoint fromDevicePixels(const QWidget *widget, const QPoint &device);

} // namespace accessibility
