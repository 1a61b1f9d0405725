// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "support/window.h"
#include "widgets/clicklabel.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <climits>

using namespace Qt::StringLiterals;

using namespace support;

// What assistive technology gets from the window through Qt's accessibility interfaces, without
// a bus: the same interfaces AT-SPI serves. The end-to-end test over AT-SPI is tests/atspi.
class TestAccessible final : public ReaderTest {
    Q_OBJECT
private slots:
    void initTestCase() { accessibility::install(); }
    void init();
    void cleanup() { closeReader(); }

    void controlsHaveTheirRolesAndNames_data();
    void controlsHaveTheirRolesAndNames();
    void pressOpensTheLessonAndNamesTheViewWithoutTakingTheFocus();
    void pressOnAMissingLessonReportsItAfterTheCallReturns();
    void picturesThatDoNothingHaveNoAction();
    void maximisingIsTurnedDown();
    void theWindowHoldsTheFocusWhereNoViewCan();
    void onlyThePressActionActs_data();
    void onlyThePressActionActs();
    void pressOnAHiddenControlDoesNothing_data();
    void pressOnAHiddenControlDoesNothing();
    void everyPathShowsExactlyOnePage_data();
    void everyPathShowsExactlyOnePage();
    void onlyTheLessonViewCanBeEditedThroughTheReader();
    void charactersAreWhereTheyAreDrawn_data();
    void charactersAreWhereTheyAreDrawn();
    void charactersOutOfViewAreNotOnTheScreen_data();
    void charactersOutOfViewAreNotOnTheScreen();
    void linesReadBackwardsAreTheLinesReadForwards_data();
    void linesReadBackwardsAreTheLinesReadForwards();
    void linesFollowOneAnotherWithoutGapsOrRepeats();
    void theLessonsScrollBarIsReadAndMovedThroughItsValue();

private:
    QAccessibleInterface *of(const char *name) const { return accessibleOf(name); }
};

void TestAccessible::init() {
    openReader({{1, "PHP'ye Giri\xfe\r\nilk ders\r\n"}});
}

void TestAccessible::controlsHaveTheirRolesAndNames_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("press");
    QTest::newRow("window") << QByteArray("Form1") << int(QAccessible::Window)
                            << u"Tolvarin Offline Javascript Dersler"_s << false;
    QTest::newRow("first title") << QByteArray("Label2") << int(QAccessible::Button)
                                 << u"PHP'ye Giriş"_s << true;
    QTest::newRow("credit line") << QByteArray("Label1") << int(QAccessible::Button)
                                 << u"Tolvarin Web Programlama Dersleri - www.tolvarin.com"_s
                                 << true;
    QTest::newRow("CIKIŞ") << QByteArray("Label55") << int(QAccessible::Button) << u"CIKIŞ"_s
                           << true;
    QTest::newRow("logo") << QByteArray("Image12") << int(QAccessible::Button) << u"Kurslar"_s
                          << true;
    QTest::newRow("banner") << QByteArray("Image6") << int(QAccessible::Button) << u"İçindekiler"_s
                            << true;
    QTest::newRow("section link") << QByteArray("Label60") << int(QAccessible::Link) << u"PHP"_s
                                  << true;
    QTest::newRow("topic link") << QByteArray("Label64") << int(QAccessible::Link) << u"Dersler"_s
                                << true;
    QTest::newRow("announcement") << QByteArray("Memo2") << int(QAccessible::EditableText)
                                  << u"Duyuru"_s << false;
}

void TestAccessible::controlsHaveTheirRolesAndNames() {
    QFETCH(QByteArray, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, press);
    QAccessibleInterface *iface = control == "Form1" ? QAccessible::queryAccessibleInterface(m_form)
                                                     : of(control.constData());
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QCOMPARE(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             press);
    // What acts on a press is never reached from the keyboard.
    if (press)
        QVERIFY(!iface->state().focusable);
}

void TestAccessible::pressOpensTheLessonAndNamesTheViewWithoutTakingTheFocus() {
    QWidget *focusBefore = QApplication::focusWidget();
    of("Label2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(QTest::qWaitFor([&] { return control(m_form, "Panel2")->isVisible(); }));
    QAccessibleInterface *view = of("Memo1");
    QCOMPARE(view->text(QAccessible::Name), u"PHP'ye Giriş"_s);
    QVERIFY(view->textInterface());
    QCOMPARE(view->textInterface()->text(0, view->textInterface()->characterCount()),
             u"PHP'ye Giriş\nilk ders\n"_s);
    QCOMPARE(of("Panel2")->text(QAccessible::Name), u"PHP'ye Giriş"_s);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
}

void TestAccessible::pressOnAMissingLessonReportsItAfterTheCallReturns() {
    // Lesson 2 is not in the course. The press returns at once, so the screen reader's call is
    // answered; the error box comes from the event loop afterwards, as after a click.
    bool inCall = true;
    bool boxInCall = false;
    QTimer guard; // were the box shown inside the call, it would wait there for an answer
    guard.setInterval(10);
    connect(&guard, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box && inCall) {
            boxInCall = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    guard.start();
    of("Label3")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    inCall = false;
    const BoxSeen seen = recordBoxes([] { deliverPostedEvents(); });
    QVERIFY(!boxInCall);
    QCOMPARE(seen.count, 1);
    QVERIFY(control(m_form, "Panel1")->isVisible());
}

void TestAccessible::picturesThatDoNothingHaveNoAction() {
    for (const char *name : {"Image10", "Image11", "Image13"}) {
        QAccessibleInterface *iface = of(name);
        QCOMPARE(int(iface->role()), int(QAccessible::Graphic));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    }
}

void TestAccessible::maximisingIsTurnedDown() {
    const QSize before = m_form->size();
    m_form->setWindowState(Qt::WindowMaximized);
    // Nothing marks the end of what the platform does with the request: it is given 50 ms.
    QTest::qWait(50);
    QVERIFY(!m_form->isMaximized());
    QCOMPARE(m_form->size(), before);
}

// Coming back to the window on the contents page, which has no text view, a screen reader still
// finds the focus somewhere: on the window, which says where the user is.
void TestAccessible::theWindowHoldsTheFocusWhereNoViewCan() {
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(visiblePages(), QStringList{u"Panel1"_s});
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form);
    QVERIFY(window->state().focused);
    QCOMPARE(QApplication::focusWidget(), m_form);
}

void TestAccessible::onlyThePressActionActs_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("set focus") << QAccessibleActionInterface::setFocusAction();
    QTest::newRow("show menu") << QAccessibleActionInterface::showMenuAction();
    QTest::newRow("no name") << QString();
}

void TestAccessible::onlyThePressActionActs() {
    QFETCH(QString, action);
    of("Label2")->actionInterface()->doAction(action);
    deliverPostedEvents();
    QCOMPARE(visiblePages(), QStringList{u"Panel1"_s});
}

void TestAccessible::pressOnAHiddenControlDoesNothing_data() {
    QTest::addColumn<bool>("fromCourses");
    QTest::newRow("title under the courses page") << true;
    QTest::newRow("title under the lesson page") << false;
}

void TestAccessible::pressOnAHiddenControlDoesNothing() {
    // A screen reader's tree holds the controls of hidden pages too, and a press reaches them.
    QFETCH(bool, fromCourses);
    m_reader->writeLesson(49, "Nesneler\r\n");
    if (fromCourses)
        press("Image12");
    else
        m_form->OpenLesson(49);
    QVERIFY(QTest::qWaitFor([&] { return !control(m_form, "Panel1")->isVisible(); }));
    const QStringList before = visiblePages();
    QCOMPARE(before.size(), 1);
    QVERIFY(!control(m_form, "Label2")->isVisible());
    press("Label2");
    deliverPostedEvents();
    QCOMPARE(visiblePages(), before);
    QCOMPARE(of("Memo1")->text(QAccessible::Name), fromCourses ? QString() : u"Nesneler"_s);
}

void TestAccessible::everyPathShowsExactlyOnePage_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const char *from : {"Panel1", "Panel2", "Panel3"})
        for (const char *to : {"Panel1", "Panel2", "Panel3"})
            QTest::addRow("%s to %s", from, to)
                << QString::fromLatin1(from) << QString::fromLatin1(to);
}

void TestAccessible::everyPathShowsExactlyOnePage() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    const auto go = [this](const QString &page) {
        if (page == u"Panel2")
            m_form->OpenLesson(1);
        else
            m_form->ShowPage(control(m_form, page.toLatin1().constData()));
    };
    go(from);
    go(to);
    QCOMPARE(visiblePages(), QStringList{to});
}

void TestAccessible::onlyTheLessonViewCanBeEditedThroughTheReader() {
    // The lesson view takes typing, and so edits through a screen reader; the announcement is
    // read-only, for a reader too.
    m_form->OpenLesson(1);
    press("Image12");
    QVERIFY(QTest::qWaitFor([&] { return control(m_form, "Memo2")->isVisible(); }));
    for (const char *name : {"Memo1", "Memo2"}) {
        auto *edit = static_cast<QPlainTextEdit *>(control(m_form, name));
        const QString before = edit->toPlainText();
        QAccessibleEditableTextInterface *editable = of(name)->editableTextInterface();
        QVERIFY(editable);
        editable->insertText(0, u"x"_s);
        editable->replaceText(1, 3, u"yz"_s);
        editable->deleteText(3, 4);
        // "PHP'ye Giriş": x before it, "PH" replaced by yz, the second P deleted.
        QCOMPARE(edit->toPlainText(),
                 name == QByteArray("Memo1") ? u"xyz"_s + before.mid(3) : before);
        // And the whole text, as a reader sets it.
        const QString edited = edit->toPlainText();
        of(name)->setText(QAccessible::Value, u"yeni metin"_s);
        QCOMPARE(edit->toPlainText(), name == QByteArray("Memo1") ? u"yeni metin"_s : edited);
    }
}

void TestAccessible::charactersAreWhereTheyAreDrawn_data() {
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("lesson, at its start") << QByteArray("Memo1") << false;
    QTest::newRow("lesson, scrolled") << QByteArray("Memo1") << true;
    QTest::newRow("announcement") << QByteArray("Memo2") << false;
}

void TestAccessible::charactersAreWhereTheyAreDrawn() {
    // What a screen reader that goes by position (Orca's flat review) relies on: each
    // character's rectangle is where the view draws it, and the character at a point is the
    // one drawn there. Paragraphs long enough to wrap, and more lines than the view holds.
    QFETCH(QByteArray, view);
    QFETCH(bool, scrolled);
    QByteArray lesson = "Dizi\r\n\r\n";
    for (int i = 0; i < 30; ++i)
        lesson += QByteArray("Paragraf ") + QByteArray::number(i) + ": " +
                  QByteArray("uzun bir c\xfcmle daha ").repeated(i % 3 == 0 ? 12 : 1) + "\r\n";
    m_reader->writeLesson(1, lesson);
    if (view == "Memo1")
        m_form->OpenLesson(1);
    else
        press("Image12");
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, view.constData()));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    if (scrolled)
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
    QAccessibleTextInterface *text = of(view.constData())->textInterface();
    QVERIFY(text);
    const QPoint viewport = edit->viewport()->mapToGlobal(QPoint(0, 0));
    const QRect area(viewport, edit->viewport()->size());
    const QRect frame = m_form->frameGeometry();
    int lines = 0;
    int previousLineTop = INT_MIN;
    // Line by line as a screen reader goes: a line ends before its line break, and an empty
    // line has no characters.
    for (int offset = 0, start = 0, end = 0; offset < text->characterCount();
         offset = qMax(end, offset + 1)) {
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start < offset || end == start)
            continue;
        QCOMPARE(start, offset);
        bool lineShown = false;
        for (int o = start; o < end; ++o) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(o);
            const QRect caret = edit->cursorRect(cursor).translated(viewport);
            const QRect r = text->characterRect(o);
            // What the view's edge cuts off is not on the screen: a line cut in half shows its
            // upper or lower half, and one scrolled out of view has no rectangle at all.
            const QRect shown(QPoint(caret.left(), qMax(caret.top(), area.top())),
                              QPoint(caret.right(), qMin(caret.bottom(), area.bottom())));
            if (shown.height() <= 0) {
                if (!r.isEmpty() || frame.contains(r.topLeft()) ||
                    (r.y() < frame.top()) != (caret.bottom() < area.top()))
                    QFAIL(qPrintable(QStringLiteral("offset %1, out of view: %2,%3 %4x%5")
                                         .arg(o)
                                         .arg(r.x())
                                         .arg(r.y())
                                         .arg(r.width())
                                         .arg(r.height())));
                continue;
            }
            lineShown = true;
            if (r.topLeft() != shown.topLeft() || r.height() != shown.height())
                QFAIL(qPrintable(QStringLiteral("offset %1: %2,%3 %4 high, drawn at %5,%6 %7 high")
                                     .arg(o)
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.height())
                                     .arg(shown.x())
                                     .arg(shown.y())
                                     .arg(shown.height())));
            const bool onScreen = edit->viewport()->rect().contains(caret.center() - viewport);
            // Anywhere on the character, its left half as much as its right one (where the
            // nearest caret position is the one after it), names that character.
            if (onScreen && r.width() > 1)
                QCOMPARE(text->offsetAtPoint(r.center()), o);
            if (onScreen && r.width() >= 4) {
                QCOMPARE(text->offsetAtPoint({r.left() + 1, r.center().y()}), o);
                QCOMPARE(text->offsetAtPoint({r.right() - 1, r.center().y()}), o);
            }
        }
        // A line's hard break is where the line ends on the screen: it has a place there too.
        if (lineShown && end < text->characterCount() && text->text(end, end + 1) == u"\n")
            QVERIFY2(!text->characterRect(end).isEmpty(), qPrintable(QString::number(end)));
        // Reading order: each line on the screen lies below the one before it, and what is
        // out of view lies outside the window, above it or below it as in the text.
        const int top = text->characterRect(start).top();
        QVERIFY(lineShown ? top > previousLineTop : top >= previousLineTop);
        previousLineTop = top;
        ++lines;
    }
    QVERIFY(lines > (view == "Memo1" ? 40 : 3));
    // The text is Turkish whatever the desktop's language, so that a reader speaks it so.
    int runStart = -1;
    int runEnd = -1;
    QVERIFY(text->attributes(0, &runStart, &runEnd).contains(u"language:tr-TR"_s));
    QCOMPARE(runStart, 0);
    QCOMPARE(runEnd, text->characterCount());
    QCOMPARE(text->offsetAtPoint(viewport + QPoint(-5, -5)), -1);
}

void TestAccessible::charactersOutOfViewAreNotOnTheScreen_data() {
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("lesson, below the view") << QByteArray("Memo1") << false;
    QTest::newRow("lesson scrolled, above the view") << QByteArray("Memo1") << true;
    QTest::newRow("announcement, below the box") << QByteArray("Memo2") << false;
}

void TestAccessible::charactersOutOfViewAreNotOnTheScreen() {
    // Just past the view's edge the window goes on: the footer below the lesson, the banner
    // above it. A reader that clips by the window (Orca's flat review) reviews whatever is
    // reported there, and a click on it would press the control drawn at that place.
    QFETCH(QByteArray, view);
    QFETCH(bool, scrolled);
    QByteArray lesson = "Uzun ders\r\n";
    for (int i = 0; i < 400; ++i)
        lesson += "Satir " + QByteArray::number(i) + "\r\n";
    m_reader->writeLesson(1, lesson);
    m_form->OpenLesson(1);
    if (view == "Memo2")
        press("Image12");
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, view.constData()));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    if (view == "Memo2")
        edit->setPlainText(QString::fromLatin1(lesson));
    if (scrolled)
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
    QAccessibleTextInterface *text = of(view.constData())->textInterface();
    const QRect area(edit->viewport()->mapToGlobal(QPoint(0, 0)), edit->viewport()->size());
    // The first line wholly beyond the edge, one line from it.
    const int y = scrolled ? area.top() - edit->fontMetrics().height() * 3 / 2
                           : area.bottom() + edit->fontMetrics().height() * 3 / 2;
    QTextCursor cursor = edit->cursorForPosition(QPoint(10, y - area.top()));
    const QRect drawnAt = edit->cursorRect(cursor).translated(area.topLeft());
    QVERIFY2(!drawnAt.intersects(area) && m_form->geometry().contains(drawnAt.center()),
             "the line lies in the window, beyond the view's edge");
    const QRect r = text->characterRect(cursor.position());
    QVERIFY(r.isEmpty());
    QVERIFY(!m_form->frameGeometry().contains(r.topLeft()));
    QCOMPARE(text->offsetAtPoint(drawnAt.center() + QPoint(2, 0)), -1);
    // Far beyond the view, where the view has laid out nothing yet, as well.
    const QRect far = text->characterRect(text->characterCount() / (scrolled ? 8 : 2));
    QVERIFY(far.isEmpty());
    QVERIFY(scrolled ? far.y() < m_form->frameGeometry().top()
                     : far.y() > m_form->frameGeometry().bottom());
    // The lines in view are where they are drawn.
    cursor = edit->cursorForPosition(QPoint(10, area.height() / 2));
    QCOMPARE(text->characterRect(cursor.position()).topLeft(),
             edit->cursorRect(cursor).translated(area.topLeft()).topLeft());
}

void TestAccessible::linesReadBackwardsAreTheLinesReadForwards_data() {
    QTest::addColumn<QByteArray>("view");
    QTest::newRow("lesson") << QByteArray("Memo1");
    QTest::newRow("announcement") << QByteArray("Memo2");
}

void TestAccessible::linesReadBackwardsAreTheLinesReadForwards() {
    // A screen reader going up line by line (Orca's "previous line" in a text) asks for the line
    // before the one it is on; above the first line there is none, and the reader stops there
    // instead of reading the first line over and over.
    QFETCH(QByteArray, view);
    QByteArray lesson = "Birinci satir\r\n";
    for (int i = 0; i < 12; ++i)
        lesson += "Satir " + QByteArray::number(i) + " " +
                  QByteArray("uzun bir c\xfcmle ").repeated(i % 4 == 0 ? 14 : 1) + "\r\n";
    m_reader->writeLesson(1, lesson);
    if (view == "Memo1")
        m_form->OpenLesson(1);
    else
        press("Image12");
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, view.constData()));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QAccessibleTextInterface *text = of(view.constData())->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QVERIFY(count > 0);

    // Line by line downwards, as in the test above: a line ends before its line break.
    QList<std::pair<int, int>> forwards;
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < count; offset = qMax(end, offset + 1)) {
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start == offset && end > start)
            forwards << std::pair{start, end};
    }
    QVERIFY(forwards.size() > (view == "Memo1" ? 12 : 2));

    QList<std::pair<int, int>> backwards;
    text->textAtOffset(count - 1, QAccessible::LineBoundary, &start, &end);
    backwards.prepend(std::pair{start, end});
    // Line by line upwards; an empty line is passed over as above.
    for (;;) {
        const QString line = text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end);
        if (start == 0 && end == 0) {
            QCOMPARE(line, QString());
            break;
        }
        // (An empty line is met going up, where the line above it ends past it.)
        if (end > start && !line.isEmpty())
            backwards.prepend(std::pair{start, end});
        QVERIFY2(backwards.size() <= forwards.size(), "read past the first line");
    }
    QCOMPARE(backwards, forwards);
    // Line by line downwards through the line after each (Orca's "next line"): the same lines,
    // an empty line passed over, and past the last one nothing more.
    QList<std::pair<int, int>> after{forwards.first()};
    start = forwards.first().first;
    for (int asked = 0; asked <= 2 * count; ++asked) {
        text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        if (start >= count)
            break;
        if (end > start)
            after << std::pair{start, end};
        QVERIFY2(after.size() <= forwards.size(), "read past the last line");
    }
    QCOMPARE(after, forwards);
    // Before the first line, from anywhere in it: nothing, at the start.
    QCOMPARE(text->textBeforeOffset(forwards.first().second / 2, QAccessible::LineBoundary, &start,
                                    &end),
             QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
}

void TestAccessible::linesFollowOneAnotherWithoutGapsOrRepeats() {
    // A reader that walks the lines from one line's end to the line there (Orca 48's flat
    // review) meets every line with text once, in order, and never an empty line, at which it
    // would stop: a line runs up to the next line with text. An empty line, where the caret
    // stands on it, spans its newline, which has a place on the screen. A line's text is what it
    // shows, without its break.
    QByteArray lesson = "Ba\xfel\xfdk\r\n\r\n";
    lesson += QByteArray("kelime ").repeated(40) + "son\r\n\r\n\r\nSon sat\xfdr";
    m_reader->writeLesson(1, lesson);
    m_form->OpenLesson(1);
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QAccessibleTextInterface *text = of("Memo1")->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QStringList lines;
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < count; offset = end) {
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, offset);
        QVERIFY2(!lines.last().isEmpty(), qPrintable(u"empty line met at %1"_s.arg(start)));
        QVERIFY2(!lines.last().endsWith(u' ') && !lines.last().endsWith(u'\n'),
                 qPrintable(lines.last()));
        QVERIFY(lines.size() <= count);
    }
    QCOMPARE(end, count);
    QCOMPARE(lines.first(), u"Ba\u015fl\u0131k"_s);
    QCOMPARE(lines.last(), u"Son sat\u0131r"_s);
    QVERIFY(lines.size() > 3); // the paragraph wraps
    // The empty lines, each where the caret stands on it: its newline, on the screen.
    const QString all = text->text(0, count);
    int empty = 0;
    for (qsizetype at = all.indexOf(u"\n\n"_s); at >= 0; at = all.indexOf(u"\n\n"_s, at + 1)) {
        const int newline = int(at) + 1;
        QCOMPARE(text->textAtOffset(newline, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(start, newline);
        QCOMPARE(end, newline + 1);
        QVERIFY2(of("Memo1")->rect().contains(text->characterRect(start).center()),
                 qPrintable(u"empty line at %1 is nowhere on the screen"_s.arg(start)));
        ++empty;
    }
    QCOMPARE(empty, 3);
}

void TestAccessible::theLessonsScrollBarIsReadAndMovedThroughItsValue() {
    // A reader tells where the lesson is scrolled to, and scrolls it, through the bar's value:
    // its range, its line step and where it stands are the bar's own.
    QByteArray lesson = "Dizi\r\n\r\n";
    for (int i = 0; i < 80; ++i)
        lesson += "Sat\xfdr " + QByteArray::number(i) + "\r\n";
    m_reader->writeLesson(1, lesson);
    m_form->OpenLesson(1);
    auto *edit = static_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QScrollBar *bar = edit->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    QVERIFY(bar->pageStep() != bar->singleStep());
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), bar->minimum());
    QCOMPARE(value->maximumValue().toInt(), bar->maximum());
    QCOMPARE(value->minimumStepSize().toInt(), bar->singleStep());
    QCOMPARE(value->currentValue().toInt(), 0);
    value->setCurrentValue(10);
    QCOMPARE(bar->value(), 10);
    QCOMPARE(value->currentValue().toInt(), 10);
    // The first line in view is the one the bar stands at.
    QCOMPARE(edit->cursorForPosition(QPoint(4, 4)).blockNumber(), 10);
}

PHPD_WIDGET_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
