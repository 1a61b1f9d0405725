// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "support/window.h"
#include "widgets/clickarea.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVariant>
#include <QWindow>

using namespace Qt::StringLiterals;

using namespace support;

// Where a screen reader finds things at a scale of 150 % (run with QT_SCALE_FACTOR=1.5): every
// place is in the screen's own pixels, which no longer map one to one onto Qt's logical ones.
// A reader that goes by position (Orca's flat review, a click where it reviews) finds each
// control and each character at the device pixels where it is drawn, and nowhere else.
class TestScaledAccessible final : public ReaderTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { closeReader(); }

    void neighboursTouchWithoutOverlap();
    void everyDevicePixelOfACharacterFindsIt();
    void pagesAndViewportsLieInTheClientArea();
    void aWindowPlacedInDevicePixelsIsFoundThereUntilItMoves();

private:
    QAccessibleInterface *of(QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }
    QAccessibleInterface *of(const char *name) { return of(control(m_form, name)); }
};

void TestScaledAccessible::initTestCase() {
    accessibility::install();
}

void TestScaledAccessible::init() {
    QByteArray lesson = "Diziler\r\n\r\n";
    for (int i = 0; i < 12; ++i)
        lesson += "Satir " + QByteArray::number(i) + ": " +
                  QByteArray("WiMi l\xfd\xfe\xfe ").repeated(i % 3 == 0 ? 14 : 2) + "\r\n";
    openReader({{1, lesson}});
    QCOMPARE(m_form->windowHandle()->devicePixelRatio(), 1.5);
}

void TestScaledAccessible::neighboursTouchWithoutOverlap() {
    // Two controls whose logical rectangles touch (the titles of a column, a separator and the
    // page below it) touch in device pixels as well: no device pixel belongs to both, and none
    // between them to neither, whatever the logical edges round to.
    const char *page = "Panel1";
    QList<QWidget *> controls{control(m_form, page), control(m_form, "Image11"),
                              control(m_form, "Image10")};
    for (ClickArea *area : control(m_form, page)->findChildren<ClickArea *>())
        controls << area;
    const auto logical = [](const QWidget *w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    int touching = 0;
    for (QWidget *a : controls)
        for (QWidget *b : controls) {
            const QRect la = logical(a);
            const QRect lb = logical(b);
            const bool above =
                la.bottom() + 1 == lb.top() && la.left() <= lb.right() && lb.left() <= la.right();
            const bool before =
                la.right() + 1 == lb.left() && la.top() <= lb.bottom() && lb.top() <= la.bottom();
            if (!above && !before)
                continue;
            ++touching;
            const QRect da = of(a)->rect();
            const QRect db = of(b)->rect();
            const QString pair = a->objectName() + u' ' + b->objectName() +
                                 QStringLiteral(": %1,%2 %3x%4 and %5,%6 %7x%8")
                                     .arg(da.x())
                                     .arg(da.y())
                                     .arg(da.width())
                                     .arg(da.height())
                                     .arg(db.x())
                                     .arg(db.y())
                                     .arg(db.width())
                                     .arg(db.height());
            if (above)
                QVERIFY2(da.bottom() + 1 == db.top(), qPrintable(pair));
            else
                QVERIFY2(da.right() + 1 == db.left(), qPrintable(pair));
        }
    QVERIFY(touching >= 3);
}

void TestScaledAccessible::everyDevicePixelOfACharacterFindsIt() {
    // A reader asks for the character at a device pixel; each pixel of a character's rectangle,
    // its last column and row included, names that character, except where the rectangle is
    // shared with a neighbour's.
    m_form->OpenLesson(1);
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QAccessibleTextInterface *text = of(edit)->textInterface();
    QVERIFY(text);
    const QRect area = of(edit->viewport())->rect();
    int checked = 0;
    for (int o = 0; o < text->characterCount(); ++o) {
        const QRect r = text->characterRect(o);
        if (r.isEmpty() || !area.contains(r) || text->text(o, o + 1) == u"\n"_s)
            continue;
        const QRect before = text->characterRect(o - 1);
        const QRect after = text->characterRect(o + 1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint p(x, y);
                if (before.contains(p) || after.contains(p))
                    continue;
                ++checked;
                if (text->offsetAtPoint(p) != o)
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 of character %3 (%4,%5 "
                                                    "%6x%7) names %8")
                                         .arg(x)
                                         .arg(y)
                                         .arg(o)
                                         .arg(r.x())
                                         .arg(r.y())
                                         .arg(r.width())
                                         .arg(r.height())
                                         .arg(text->offsetAtPoint(p))));
            }
    }
    QVERIFY(checked > 10000);
}

void TestScaledAccessible::pagesAndViewportsLieInTheClientArea() {
    // The window's client area is where the pages are laid out: each page 76 logical pixels
    // (114 device pixels) below its top and 793 wide; a text view's viewport fills the view
    // but for its scroll bar.
    const QRect client = of(m_form)->rect();
    QCOMPARE(client.size(), m_form->size() * 1.5);
    for (const char *name : {"Panel3", "Panel2", "Panel1"}) {
        if (name == QByteArray("Panel2"))
            m_form->OpenLesson(1);
        else
            m_form->ShowPage(control(m_form, name));
        QVERIFY(QTest::qWaitFor([&] { return control(m_form, name)->isVisible(); }));
        const QRect page = of(name)->rect();
        QCOMPARE(page.topLeft() - client.topLeft(), QPoint(0, 114));
        QVERIFY2(qAbs(page.width() - 793 * 1.5) <= 0.5 && qAbs(page.height() - 446 * 1.5) <= 0.5,
                 name);
    }
    m_form->OpenLesson(1);
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    const QRect view = of(edit)->rect();
    const QRect viewport = of(edit->viewport())->rect();
    const QRect bar = of(edit->verticalScrollBar())->rect();
    QCOMPARE(view.topLeft() - client.topLeft(), QPoint(0, 114));
    QCOMPARE(viewport.topLeft(), view.topLeft());
    QCOMPARE(viewport.height(), view.height());
    QCOMPARE(viewport.right() + 1, bar.left());
    QCOMPARE(bar.right(), view.right());
}

void TestScaledAccessible::aWindowPlacedInDevicePixelsIsFoundThereUntilItMoves() {
    // Where no logical rectangle reaches the place a window was put at (an odd frame edge at a
    // whole scale), the window is placed in device pixels and notes the device rectangle beside
    // the logical geometry it was for. Here it is a pixel right of and below where Qt's own
    // scaling puts it, and a pixel short of its scaled size: controls are found from its corner,
    // none past its far edges.
    QWindow *window = m_form->windowHandle();
    const QRect logical = window->geometry();
    const auto scaled = [](const QRect &r) {
        return QRect(qRound(r.x() * 1.5), qRound(r.y() * 1.5), qRound(r.width() * 1.5),
                     qRound(r.height() * 1.5));
    };
    const QRect device = scaled(logical).adjusted(1, 1, 0, 0);
    window->setProperty("phpdDeviceGeometry", QVariantList{logical, device});
    QCOMPARE(of(m_form)->rect(), device);
    // Moved on (by the user, or by a manager placing it again), the window is where Qt's
    // scaling of its new geometry says, and the noted rectangle no longer counts.
    m_form->move(logical.topLeft() + QPoint(10, 10));
    QVERIFY(QTest::qWaitFor([&] { return window->geometry() != logical; }));
    QCOMPARE(of(m_form)->rect(), scaled(window->geometry()));
}

PHPD_WIDGET_TEST_MAIN(TestScaledAccessible)
#include "tst_scaledaccessible.moc"
