// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// A widget with no interface of its own (the window, a page, a view's inner parts) as Qt
// presents it, but placed on the screen in device pixels.
class AccessibleWidget final : public QAccessibleWidget {
public:
    AccessibleWidget(QWidget *widget, QAccessible::Role role);

    QRect rect() const override;
};
