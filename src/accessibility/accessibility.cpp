// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"

#include "accessibility/accessibleclickarea.h"
#include "accessibility/accessiblescrollbar.h"
#include "accessibility/accessibletextview.h"
#include "accessibility/accessiblewidget.h"
#include "widgets/clickarea.h"
#include "widgets/textview.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace accessibility {
namespace {

// Dynamic properties: setting one sends no accessibility event.
constexpr const char *QuietName = "phpdAccessibleName";
constexpr const char *QuietDescription = "phpdAccessibleDescription";
constexpr const char *ApplicationWindow = "phpdApplicationWindow";

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"ClickLabel" || className == u"Picture")
        return new AccessibleClickArea(static_cast<ClickArea *>(widget));
    if (className == u"TextView")
        return new AccessibleTextView(static_cast<TextView *>(widget));
    // Qt's own interface for a plain top-level widget calls it a filler; it is the application's
    // frame, and its name is the caption.
    if (widget->property(ApplicationWindow).toBool())
        return new AccessibleWidget(widget, QAccessible::Window);
    if (className == u"QScrollBar")
        return new AccessibleScrollBar(static_cast<QScrollBar *>(widget));
    // Asked last, for a widget no class above it matched: a page, a view's viewport. What Qt
    // would make of it, placed in device pixels.
    if (className == u"QWidget")
        return new AccessibleWidget(widget, QAccessible::Client);
    return nullptr;
}

// Names the page once the window is first active: the window's own activation (Qt's focus event
// for it) comes first, so the page is where the reader stays.
class StartAnnouncer final : public QObject {
public:
    explicit StartAnnouncer(QWidget *page) : QObject(page), m_page(page) {
        page->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WindowActivate && watched == m_page->window()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (m_page->isVisible() && m_page->window()->isActiveWindow())
                    announcePage(m_page);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget *m_page;
};

} // namespace

void install() {
    QAccessible::installFactory(factory);
}

void announcePage(QWidget *page) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(page, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void announceAtStart(QWidget *page) {
    new StartAnnouncer(page);
}

void setApplicationWindow(QWidget *window) {
    window->setProperty(ApplicationWindow, true);
}

void setQuietName(QWidget *widget, const QString &name) {
    widget->setProperty(QuietName, name);
}

void setQuietDescription(QWidget *widget, const QString &description) {
    widget->setProperty(QuietDescription, description);
}

QString quietName(const QWidget *widget) {
    const QVariant name = widget->property(QuietName);
    return name.isValid() ? name.toString() : widget->accessibleName();
}

QString quietDescription(const QWidget *widget) {
    const QVariant description = widget->property(QuietDescription);
    return description.isValid() ? description.toString() : widget->accessibleDescription();
}

} // namespace accessibility
