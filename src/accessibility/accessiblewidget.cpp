// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessiblewidget.h"

#include "accessibility/devicepixels.h"

AccessibleWidget::AccessibleWidget(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QRect AccessibleWidget::rect() const {
    return accessibility::toDevicePixels(widget(), QAccessibleWidget::rect());
}
