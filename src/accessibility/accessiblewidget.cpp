// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessiblewidget.h"

#include "accessibility/accessibility.h"
#include "accessibility/devicepixels.h"

AccessibleWidget::AccessibleWidget(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QRect AccessibleWidget::rect() const {
    return accessibility::toDevicePixels(widget(), QAccessibleWidget::rect());
}

QString AccessibleWidget::quietText(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return accessibility::quietName(widget());
    if (t == QAccessible::Description)
        return accessibility::quietDescription(widget());
    return QAccessibleWidget::text(t);
}
