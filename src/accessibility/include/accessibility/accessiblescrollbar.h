// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "accessibility/accessiblewidget.h"

class QScrollBar;

// A scroll bar as a screen reader sees it: named by what it scrolls (given quietly, see
// accessibility.h), its value the bar's position, placed in device pixels.
class AccessibleScrollBar final : public AccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleScrollBar(QScrollBar *bar);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar *bar() const;
};
