// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// A widget as Qt presents it, but placed on the screen in device pixels: as it is for one with no
// interface of its own (the window, a page, a view's inner parts), and the base of our controls'
// interfaces.
class AccessibleWidget : public QAccessibleWidget {
public:
    AccessibleWidget(QWidget *widget, QAccessible::Role role);

    QRect rect() const override;

protected:
    // The name or description given quietly (see accessibility.h) for those two, Qt's text for
    // the others: for the controls that may be built while their page is hidden.
    QString quietText(QAccessible::Text t) const;
};
