#include "accessibility/accessibility.h"

#include "accessibility/accessibleclickarea.h"
#include "widgets/clickarea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace accessibility {
namespace {

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"ClickLabel" || className == u"Picture")
        return new AccessibleClickArea(static_cast<ClickArea *>(widget));
    // Qt's own interface for a plain top-level widget calls it a filler; it is the application's
    // frame, and its name is the caption.
    if (className == u"TForm1")
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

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

} // namespace accessibility
