#include "accessibility/accessibility.h"

#include "accessibility/accessibleclickarea.h"
#include "accessibility/accessibletextview.h"
#include "widgets/clickarea.h"
#include "widgets/textview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace accessibility {
namespace {

// Dynamic properties: setting one sends no accessibility event.
constexpr const char *QuietName = "phpdAccessibleName";
constexpr const char *QuietDescription = "phpdAccessibleDescription";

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
