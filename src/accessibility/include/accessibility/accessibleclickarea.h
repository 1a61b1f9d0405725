// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "accessibility/accessiblewidget.h"

class ClickArea;

// A title, link, command or picture as a screen reader sees it: a push button or a link named
// by its text (a picture by its accessible name), whose press action is a click; a picture that
// does nothing is an image with a description and no action.
class AccessibleClickArea final : public AccessibleWidget {
public:
    explicit AccessibleClickArea(ClickArea *area);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    ClickArea *area() const;
    bool acts() const;
};
