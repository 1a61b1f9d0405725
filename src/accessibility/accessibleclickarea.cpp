// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibleclickarea.h"

#include "widgets/clickarea.h"
#include "widgets/clicklabel.h"

#include <QPointer>

AccessibleClickArea::AccessibleClickArea(ClickArea *area)
    : AccessibleWidget(area, QAccessible::Client) {}

QAccessible::Role AccessibleClickArea::role() const {
    // Asked each time: the interface may be made as the control is shown, before it is wired.
    if (!area()->actsOnClick())
        return QAccessible::Graphic;
    return area()->opensLink() ? QAccessible::Link : QAccessible::Button;
}

ClickArea *AccessibleClickArea::area() const {
    return static_cast<ClickArea *>(widget());
}

bool AccessibleClickArea::acts() const {
    return role() != QAccessible::Graphic;
}

QString AccessibleClickArea::text(QAccessible::Text t) const {
    QString text = quietText(t);
    if (t != QAccessible::Name || !text.isEmpty())
        return text;
    if (const auto *label = qobject_cast<const ClickLabel *>(widget()))
        return label->text();
    return QAccessibleWidget::text(t);
}

QStringList AccessibleClickArea::actionNames() const {
    return acts() ? QStringList{pressAction()} : QStringList{};
}

void AccessibleClickArea::doAction(const QString &actionName) {
    // A control on a hidden page is still in the tree a screen reader walks, but nobody can see
    // or click it: pressing it would bring up a second page over the one on the screen.
    if (!acts() || actionName != pressAction() || !area()->isVisible())
        return;
    // Queued, the click comes from the event loop as a real one does: whatever it opens (an
    // error box among them) does not hold up the reader's call, and a failure is reported the
    // same way. Another press queued before it may have hidden the page meanwhile (the logo,
    // then a title): then nobody could have clicked the control any more, and nothing happens.
    QMetaObject::invokeMethod(
        area(),
        [area = QPointer<ClickArea>(area())] {
            if (area && area->isVisible())
                emit area->clicked();
        },
        Qt::QueuedConnection);
}

QStringList AccessibleClickArea::keyBindingsForAction(const QString &) const {
    // No key reaches these controls.
    return {};
}
