// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "support/window.h"

#include <QAccessible>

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
