// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessiblescrollbar.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#ifndef Q_OS_WIN
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

using namespace Qt::StringLiterals;

namespace {

// Qt tells the AT-SPI bus only that a widget is "showing" when it appears, never that it is
// "visible": a reader that looked at the bar while its page was hidden (Orca 48 does, as the
// window comes up) keeps "not visible" for it and leaves it out of flat review. So once the bar
// has appeared, its "visible" state is sent too, on Qt's own connection to the bus and in the
// form Qt gives its other state changes. Its hiding needs nothing more: "showing" goes with it.
// Sent after the events already queued, and only if the bar is still up then: a bar shown and
// hidden again while the pages are built is not talked about.
class VisibleStateSender final : public QObject {
public:
    explicit VisibleStateSender(QScrollBar *bar) : QObject(bar), m_bar(bar) {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_bar && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (m_bar->isVisible())
                    sendVisible(m_bar);
            });
        return false;
    }

private:
    static void sendVisible([[maybe_unused]] QScrollBar *bar) {
#ifndef Q_OS_WIN
        if (!QAccessible::isActive())
            return;
        // The connection Qt's AT-SPI bridge opened, by the name it gives it.
        QDBusConnection bus(u"a11y"_s);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        if (!bus.isConnected() || !iface)
            return;
        const auto reference = [&bus](const QString &path) {
            QDBusArgument argument;
            argument.beginStructure();
            argument << bus.baseService() << QDBusObjectPath(path);
            argument.endStructure();
            return argument;
        };
        const QString path =
            u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(iface));
        QDBusMessage signal =
            QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s);
        signal << u"visible"_s << 1 << 0
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(reference(path))))
               << QVariant::fromValue(reference(u"/org/a11y/atspi/accessible/root"_s));
        bus.send(signal);
#endif
    }

    QScrollBar *m_bar;
};

} // namespace

AccessibleScrollBar::AccessibleScrollBar(QScrollBar *bar)
    : AccessibleWidget(bar, QAccessible::ScrollBar) {
    new VisibleStateSender(bar);
}

QScrollBar *AccessibleScrollBar::bar() const {
    return static_cast<QScrollBar *>(widget());
}

// The cast comes before the conversion to void*: the caller turns the pointer back into a
// QAccessibleValueInterface, whose base may lie at another address than this.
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

// QScrollBar clamps to its range: with 0 to 50, a request for 80 gives 50. A value that is no
// number counts as 0.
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
