// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "support/window.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace support;

namespace {

// What a listening screen reader is told about the lesson view, and whether the view was
// visible when it was told: a reader looks at the view as soon as it hears of a change, and
// keeps what it saw.
struct Heard {
    QAccessible::Event type;
    bool visible;
};
QList<Heard> heard;
QObject *watched = nullptr;
QAccessible::UpdateHandler bridge = nullptr;

void listen(QAccessibleEvent *event) {
    if (watched && event->object() == watched)
        heard << Heard{event->type(), static_cast<QWidget *>(watched)->isVisible()};
    if (bridge)
        bridge(event);
}

// The "visible" state changes the program sends on the accessibility bus, by the path of the
// object they are about, as a screen reader hears them.
class StateListener final : public QObject {
    Q_OBJECT
public:
    QStringList visibleFor;
    bool markerHeard = false;

    StateListener() = default;
    StateListener(const StateListener &) = delete;
    StateListener &operator=(const StateListener &) = delete;
    ~StateListener() override {
        bus().disconnect(QString(), QString(), StateInterface, StateChanged, this,
                         SLOT(stateChanged(QDBusMessage)));
        bus().disconnect(QString(), QString(), MarkerInterface, Marker, this, SLOT(marker()));
    }

    // On the program's own connection to the bus, which hears what it sends as any listener
    // does, in the order it sent it.
    bool listen() {
        return bus().isConnected() &&
               bus().connect(QString(), QString(), StateInterface, StateChanged, this,
                             SLOT(stateChanged(QDBusMessage))) &&
               bus().connect(QString(), QString(), MarkerInterface, Marker, this, SLOT(marker()));
    }

    // Heard after everything the program sent before it.
    static void sendMarker() {
        bus().send(
            QDBusMessage::createSignal(QStringLiteral("/phpd/test"), MarkerInterface, Marker));
    }

private slots:
    void marker() { markerHeard = true; }
    void stateChanged(const QDBusMessage &message) {
        const QVariantList args = message.arguments();
        if (args.size() > 1 && args[0].toString() == QLatin1String("visible") &&
            args[1].toInt() == 1)
            visibleFor << message.path();
    }

private:
    // The connection Qt's AT-SPI bridge opened, by the name it gives it.
    static QDBusConnection bus() { return QDBusConnection(QStringLiteral("a11y")); }
    static inline const QString StateInterface = QStringLiteral("org.a11y.atspi.Event.Object");
    static inline const QString StateChanged = QStringLiteral("StateChanged");
    static inline const QString MarkerInterface = QStringLiteral("org.phpd.Test");
    static inline const QString Marker = QStringLiteral("Marker");
};

QString pathOf(QObject *object) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}

} // namespace

// The reader with a screen reader listening on the accessibility bus: run on X11 with one
// (tests/atspi/with-atspi-bus), where Qt's bridge switches accessibility on.
class TestListened final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        accessibility::install();
        QVERIFY(QTest::qWaitFor([&] { return QAccessible::isActive(); }, 10000));
        bridge = QAccessible::installUpdateHandler(listen);
    }

    void theViewIsToldOfItsLessonOnlyOnceShown() {
        Reader reader;
        reader.writeLesson(1, "PHP'ye Giri\xfe\r\nilk ders\r\n");
        reader.writeLesson(2, "De\xf0i\xfe\x6b\x65nler\r\nikinci ders\r\n");
        showReader(reader);
        TForm1 *form = reader.form.get();
        watched = control(form, "Memo1");
        // First from a lesson page never shown, then from one hidden again.
        for (int lesson : {1, 2}) {
            heard.clear();
            click(titleOf(form, lesson));
            QVERIFY(QTest::qWaitFor([&] { return control(form, "Panel2")->isVisible(); }));
            QVERIFY2(!heard.isEmpty(), "the reader heard nothing of the view");
            for (const Heard &h : std::as_const(heard))
                QVERIFY2(h.visible,
                         qPrintable(QStringLiteral("lesson %1: event %2 of a hidden view")
                                        .arg(lesson)
                                        .arg(int(h.type))));
            click(control(form, "Label54"));
            QVERIFY(QTest::qWaitFor([&] { return control(form, "Panel1")->isVisible(); }));
        }
        watched = nullptr;
    }

    // Qt tells the bus only that the lesson view's scroll bar is showing, never that it is
    // visible: a reader that looked at the bar while its page was hidden would keep it out of
    // its review. Shown, the bar says it is visible, once; shown and hidden again before the
    // program is back in its event loop, it says nothing, as it is not there to be read.
    void theBarSaysItIsVisibleOnlyOnceItStaysUp() {
        StateListener listener;
        QVERIFY(listener.listen());
        Reader reader;
        reader.writeLesson(1, "PHP'ye Giri\xfe\r\nilk ders\r\n");
        showReader(reader);
        TForm1 *form = reader.form.get();
        QScrollBar *bar =
            static_cast<QPlainTextEdit *>(control(form, "Memo1"))->verticalScrollBar();
        // Looked at first, as a reader walking the window's tree does.
        const QString barPath = pathOf(bar);
        form->OpenLesson(1);
        QVERIFY(QTest::qWaitFor([&] { return listener.visibleFor.contains(barPath); }, 10000));
        form->ShowPage(control(form, "Panel1"));
        QCoreApplication::processEvents();
        // Opened and left again at once, as two presses a reader queued are carried out.
        form->OpenLesson(1);
        QVERIFY(bar->isVisible());
        form->ShowPage(control(form, "Panel1"));
        QCoreApplication::processEvents();
        StateListener::sendMarker();
        QVERIFY(QTest::qWaitFor([&] { return listener.markerHeard; }, 10000));
        QCOMPARE(listener.visibleFor.count(barPath), 1);
    }

    // The first page is named once the window is first active, after the window's own
    // activation, so that the reader stays on the page. An activation gone again by then (the
    // user or another program took the focus at once) names nothing: the reader is elsewhere,
    // and a page named there would pull it back to a window that is not active.
    void theFirstPageIsNamedOnlyWhileTheWindowIsActive() {
        QWidget other; // the program the user is in
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Reader reader;
        reader.form = std::make_unique<TForm1>();
        TForm1 *form = reader.form.get();
        // Kept from becoming active for real: openbox would activate it on its map otherwise.
        form->setAttribute(Qt::WA_ShowWithoutActivating);
        form->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QWidget *page = control(form, "Panel1");
        QVERIFY(page->isVisible());
        QVERIFY2(!form->isActiveWindow(), "the window manager activated the window");
        // The announcer, a plain object of the page's, looks once from the event loop and goes.
        const auto announcerLeft = [page] {
            for (QObject *child : page->children())
                if (child->metaObject() == &QObject::staticMetaObject)
                    return false;
            return true;
        };
        QVERIFY2(!announcerLeft(), "the page has no announcer waiting for the activation");
        watched = page;
        heard.clear();
        // The activation as the window received it, though the window is no longer active.
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form, &activated);
        QVERIFY(QTest::qWaitFor(announcerLeft));
        QVERIFY2(!form->isActiveWindow(), "the window manager activated the window");
        watched = nullptr;
        QCOMPARE(heard.size(), 0);
    }
};

PHPD_WIDGET_TEST_MAIN(TestListened)
#include "tst_listened.moc"
