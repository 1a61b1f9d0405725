// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessiblescrollbar.h"

#include <QScrollBar>

AccessibleScrollBar::AccessibleScrollBar(QScrollBar *bar)
    : AccessibleWidget(bar, QAccessible::ScrollBar) {}

QScrollBar *AccessibleScrollBar::bar() const {
    return static_cast<QScrollBar *>(widget());
}

void *AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleScrollBar::text(QAccessible::Text t) const {
    return quietText(t);
}

QVariant AccessibleScrollBar::currentValue() const {
    return bar()->value();
}

void AccessibleScrollBar::setCurrentValue(const QVariant &value) {
    bar()->setValue(value.toInt());
}

QVariant AccessibleScrollBar::maximumValue() const {
    return bar()->maximum();
}

QVariant AccessibleScrollBar::minimumValue() const {
    return bar()->minimum();
}

QVariant AccessibleScrollBar::minimumStepSize() const {
    return bar()->singleStep();
}
