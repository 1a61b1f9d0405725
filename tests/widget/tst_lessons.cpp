// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/tform1.h"
#include "lessons/catalogue.h"
#include "support/window.h"
#include "widgets/clicklabel.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <numeric>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace support;

class TestLessons final : public ReaderTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void viewIsSetUpAsTheLessonPageWants();
    void everyTitleOpensItsOwnLesson();
    void knownTitlesOpenTheirLessons_data();
    void knownTitlesOpenTheirLessons();
    void sharedRowsBelongToTheLaterTitle();
    void titlesStayInsideThePageAndTheirColumns();
    void headingsAreUnderlinedAndItemsAreNot();
    void titlesAreAsWideAsTheirText();
    void aCharacterTheFontLacksIsLaidOutInAnother();
    void clicksOffTheTitlesOpenNothing();
    void pointerIsTheHandButOverDonguler();
    void missingLessonReportsItsPathAndChangesNothing();
    void withoutTheCourseFolderEveryTitleFails();
    void lessonAboveTheCapacityIsRefused();
    void reopeningUnchangedKeepsTheReadersPlace();
    void reopeningAfterAnEditStartsAgain();
    void otherLineBreaksCountAsTheSameText_data();
    void otherLineBreaksCountAsTheSameText();
    void textEndsAtTheFirstNulAndIsReplacedOnEveryOpen();
    void everyByteValueIsShownAndComparesAlike();
    void emptyLessonEmptiesTheView();
    void longUnbrokenLineWrapsAtTheEdge();
    void linesAreSixteenPixelsApart();
    void theBarIsActiveWhenThereIsSomethingToScroll();

private:
    void writeLesson(int n, const QByteArray &bytes);
    // Hides support::titleOf inside the class, which is why the definition calls that one by its
    // qualified name.
    QWidget *titleOf(int lesson);
    // Works from either page and can be called repeatedly, since it returns to the contents first
    // when needed. It does not check that the lesson opened; that is left to the caller.
    void openByClick(int lesson);
    void backToContents() { click(control(m_form, "Label54")); }
    bool onLessonPage() { return control(m_form, "Panel2")->isVisible(); }

    // Belongs to the form inside m_reader, and is fetched again by init() for each test.
    QPlainTextEdit *m_memo = nullptr;
};

void TestLessons::init() {
    openReader();
    m_memo = qobject_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
}

void TestLessons::cleanup() {
    closeReader();
}

void TestLessons::writeLesson(int n, const QByteArray &bytes) {
    m_reader->writeLesson(n, bytes);
}

QWidget *TestLessons::titleOf(int lesson) {
    return support::titleOf(m_form, lesson);
}

void TestLessons::openByClick(int lesson) {
    // The titles lie on Panel1, so a click on one while the lesson page is in front would not
    // reach it.
    if (!control(m_form, "Panel1")->isVisible())
        backToContents();
    click(titleOf(lesson));
}

void TestLessons::viewIsSetUpAsTheLessonPageWants() {
    QCOMPARE(m_memo->parentWidget(), control(m_form, "Panel2"));
    QCOMPARE(m_memo->geometry(), QRect(0, 0, 793, 441));
    QCOMPARE(m_memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_memo->palette().color(QPalette::Base), QColor(240, 240, 240));
    QCOMPARE(m_memo->font().pixelSize(), 13);
    QCOMPARE(QFontInfo(m_memo->font()).family(), QFontInfo(QFont(u"Verdana"_s)).family());
    QCOMPARE(m_memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!m_memo->isReadOnly());
    QVERIFY(m_memo->tabChangesFocus());
    // Unfocused, a selection is drawn like the text around it.
    QCOMPARE(m_memo->palette().color(QPalette::Inactive, QPalette::Highlight),
             m_memo->palette().color(QPalette::Inactive, QPalette::Base));
    QVERIFY(m_memo->toPlainText().isEmpty());
    QVERIFY(!m_memo->verticalScrollBar()->isEnabled()); // nothing to scroll yet
}

void TestLessons::everyTitleOpensItsOwnLesson() {
    for (int n = 1; n <= 107; ++n)
        writeLesson(n, "Ders " + QByteArray::number(n) + "\r\n");
    QList<int> opened;
    for (const lessons::LessonTitle &t : lessons::lessonCatalogue()) {
        openByClick(t.lesson);
        QVERIFY2(onLessonPage(), qPrintable(QString::number(t.lesson)));
        const QString text = m_memo->toPlainText();
        QVERIFY(text.startsWith(u"Ders "_s));
        opened << text.mid(5).trimmed().toInt();
        QCOMPARE(opened.last(), t.lesson);
        // Focus stays where it was: opening a lesson does not put the keyboard into the view.
        QVERIFY(!m_memo->hasFocus());
    }
    std::sort(opened.begin(), opened.end());
    QList<int> all(107);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(opened, all);
}

void TestLessons::knownTitlesOpenTheirLessons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lesson");
    QTest::newRow("first heading") << u"PHP'ye Giriş"_s << 1;
    QTest::newRow("out of name order") << u"Dört yararlı fonksiyon"_s << 20;
    QTest::newRow("arrow pointer") << u"Döngüler"_s << 29;
    QTest::newRow("Label8") << u"while döngüsü"_s << 30;
    QTest::newRow("heading") << u"Nesneler"_s << 49;
    QTest::newRow("quoted caption") << u"Dosya \"çıkartma\""_s << 57;
    QTest::newRow("last") << u"PHP Kaynakları"_s << 107;
}

void TestLessons::knownTitlesOpenTheirLessons() {
    QFETCH(QString, caption);
    QFETCH(int, lesson);
    writeLesson(lesson, "Ders " + QByteArray::number(lesson));
    QWidget *title = nullptr;
    for (auto *label : control(m_form, "Panel1")->findChildren<ClickLabel *>())
        if (label->text() == caption)
            title = label;
    QVERIFY2(title, qPrintable(caption));
    click(title);
    QCOMPARE(m_memo->toPlainText(), u"Ders %1"_s.arg(lesson));
}

// Where two titles overlap, the one with the higher label number must get the click. The test
// finds the overlaps from the real geometry, clicks the middle of each and then compares the whole
// set of pairs with a fixed list.
void TestLessons::sharedRowsBelongToTheLaterTitle() {
    for (int n = 1; n <= 107; ++n)
        writeLesson(n, QByteArray::number(n));
    QList<QPair<int, int>> pairs; // (lesson on top, lesson below)
    const auto catalogue = lessons::lessonCatalogue();
    for (const auto &a : catalogue)
        for (const auto &b : catalogue) {
            // Skips a title paired with itself and one of the two orders of every pair, so each
            // pair is visited once, with a as the higher label.
            if (a.label <= b.label)
                continue;
            QWidget *upper = titleOf(a.lesson);
            QWidget *lower = titleOf(b.lesson);
            const QRect shared = upper->geometry() & lower->geometry();
            if (shared.isEmpty())
                continue;
            pairs << qMakePair(a.lesson, b.lesson);
            // For the pair 22 over 21, lesson 1 is opened first, so the view holds "1" and only a
            // working click can turn it into "22".
            openByClick(b.lesson == 1 ? 2 : 1); // make sure the next open shows a change
            backToContents();
            // The shared rectangle is in the coordinates of Panel1, while the click is given in
            // those of the form.
            clickAt(m_form, control(m_form, "Panel1")->mapTo(m_form, shared.center()));
            QCOMPARE(m_memo->toPlainText(), QString::number(a.lesson));
        }
    // The order of discovery follows the catalogue, so both lists are compared in sorted order.
    std::sort(pairs.begin(), pairs.end());
    // A higher label does not mean a higher lesson: in 22 over 21 the later lesson is on top, in
    // 61 over 62 the earlier one.
    const QList<QPair<int, int>> expected = {{22, 21}, {29, 28}, {48, 47}, {61, 62},  {70, 71},
                                             {79, 80}, {88, 89}, {97, 98}, {106, 107}};
    QCOMPARE(pairs, expected);
}

void TestLessons::titlesStayInsideThePageAndTheirColumns() {
    // Sized by the stand-in fonts, the titles must still fit the page, and no title may reach
    // into a title of another column.
    const QRect page(QPoint(0, 0), control(m_form, "Panel1")->size());
    const auto catalogue = lessons::lessonCatalogue();
    for (const auto &a : catalogue) {
        const QRect box = titleOf(a.lesson)->geometry();
        QVERIFY2(page.contains(box), qPrintable(QString::number(a.lesson)));
        for (const auto &b : catalogue)
            if (a.left != b.left)
                QVERIFY2(!box.intersects(titleOf(b.lesson)->geometry()),
                         qPrintable(u"%1 and %2"_s.arg(a.lesson).arg(b.lesson)));
    }
}

void TestLessons::headingsAreUnderlinedAndItemsAreNot() {
    // An underline is a row of solid ink under the whole caption; no row of letters is that full.
    const auto underlined = [this](const lessons::LessonTitle &title) {
        const QImage image = titleOf(title.lesson)->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            int ink = 0;
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 100; // the caption's colour, not its edges
            if (ink >= image.width() * 9 / 10)
                return true;
        }
        return false;
    };
    int headings = 0;
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue()) {
        const bool heading = title.style == lessons::TitleStyle::Heading;
        headings += heading;
        QVERIFY2(underlined(title) == heading, qPrintable(QString::number(title.lesson)));
    }
    QVERIFY(headings > 0);
}

void TestLessons::titlesAreAsWideAsTheirText() {
    // Sized to its text as Qt lays it out in the title's font: no glyph's advance is cut off at
    // the right edge, and no pixel beyond it reacts to a click.
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue()) {
        const auto *label = static_cast<const ClickLabel *>(titleOf(title.lesson));
        const QFontMetricsF metrics(label->style().font);
        QVERIFY2(label->width() == qCeil(metrics.horizontalAdvance(label->text())),
                 qPrintable(QStringLiteral("%1: %2 wide, the text %3")
                                .arg(title.lesson)
                                .arg(label->width())
                                .arg(metrics.horizontalAdvance(label->text()))));
    }
}

void TestLessons::aCharacterTheFontLacksIsLaidOutInAnother() {
    // On a desktop whose stand-in for the layout's font lacks a character, the label still
    // shows it, from whatever font has it, and is as wide as that: the titles' face has no
    // chess king, the desktop's other sans-serif has.
    const auto *item = static_cast<const ClickLabel *>(titleOf(2));
    const QString text = u"Oyun \u2654 tahtas\u0131"_s;
    if (QRawFont::fromFont(item->style().font).supportsCharacter(U'\u2654'))
        QSKIP("the titles' face has a chess king here: no character is missing from it");
    const ClickLabel label(text, item->style(), nullptr);
    QCOMPARE(label.width(), qCeil(QFontMetricsF(item->style().font).horizontalAdvance(text)));
}

void TestLessons::clicksOffTheTitlesOpenNothing() {
    // With every lesson present, any click that did open one would leave text in the view, which
    // the last check would find.
    for (int n = 1; n <= 107; ++n)
        writeLesson(n, QByteArray::number(n));
    QWidget *page = control(m_form, "Panel1");
    QWidget *first = titleOf(1);
    QWidget *second = titleOf(2);
    // Dragging is tried in both directions, so neither the title pressed nor the title released on
    // may count as clicked. The third drag ends on empty page.
    pressHereReleaseThere(m_form, centreOf(first), centreOf(second));
    pressHereReleaseThere(m_form, centreOf(second), centreOf(first));
    pressHereReleaseThere(m_form, centreOf(first), page->mapTo(m_form, QPoint(150, 440)));
    click(first, Qt::RightButton);
    // Right of a short title, within its column, and the empty space under the columns.
    QWidget *escape = titleOf(19);
    // 20 pixels beyond the right edge of the label itself, at half its height, so the point is in
    // the same row but outside the title.
    clickAt(m_form, escape->mapTo(m_form, QPoint(escape->width() + 20, escape->height() / 2)));
    clickAt(m_form, page->mapTo(m_form, QPoint(700, 440)));
    QVERIFY(page->isVisible());
    QVERIFY(m_memo->toPlainText().isEmpty());
}

void TestLessons::pointerIsTheHandButOverDonguler() {
    for (const lessons::LessonTitle &t : lessons::lessonCatalogue()) {
        const Qt::CursorShape expected = t.lesson == 29 ? Qt::ArrowCursor : Qt::PointingHandCursor;
        QCOMPARE(titleOf(t.lesson)->cursor().shape(), expected);
    }
    // The arrow must come from having no cursor set at all. The shape alone could not tell this
    // apart from an arrow set on purpose.
    QVERIFY(!titleOf(29)->testAttribute(Qt::WA_SetCursor));
}

void TestLessons::missingLessonReportsItsPathAndChangesNothing() {
    writeLesson(4, "D\xf6rd\xfcnc\xfc ders\r\n");
    openByClick(4);
    m_memo->moveCursor(QTextCursor::End);
    const int caret = m_memo->textCursor().position();
    backToContents();

    const BoxSeen seen = recordBoxes([&] { click(titleOf(5)); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, u"Cannot open file dersler/5.txt."_s);
    QCOMPARE(seen.title, QApplication::applicationName());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(control(m_form, "Panel1")->isVisible());
    QVERIFY(!onLessonPage());
    QCOMPARE(m_memo->toPlainText(), u"Dördüncü ders\n"_s);
    QCOMPARE(m_memo->textCursor().position(), caret);

    // The file put in place meanwhile opens with the same title.
    writeLesson(5, "Be\xfeinci ders");
    QCOMPARE(recordBoxes([&] { click(titleOf(5)); }).count, 0);
    QVERIFY(onLessonPage());
    QCOMPARE(m_memo->toPlainText(), u"Beşinci ders"_s);
}

void TestLessons::withoutTheCourseFolderEveryTitleFails() {
    QVERIFY(QDir(m_reader->course.filePath(u"dersler"_s)).removeRecursively());
    for (int lesson : {1, 29, 53, 107}) {
        const BoxSeen seen = recordBoxes([&] { click(titleOf(lesson)); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, u"Cannot open file dersler/%1.txt."_s.arg(lesson));
        QVERIFY(control(m_form, "Panel1")->isVisible());
    }
    // A folder where the lesson should be is no lesson either.
    QVERIFY(QDir(m_reader->course.path()).mkpath(u"dersler/7.txt"_s));
    QCOMPARE(recordBoxes([&] { click(titleOf(7)); }).text, u"Cannot open file dersler/7.txt."_s);
}

void TestLessons::lessonAboveTheCapacityIsRefused() {
    // Sparse: 3 GiB on paper, nothing on disk. Refused at once, before any of it is read.
    const QByteArray path = m_reader->course.filePath(u"dersler/9.txt"_s).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::ftruncate(fd, off_t{3} << 30), 0);
    ::close(fd);
    const BoxSeen seen = recordBoxes([&] { click(titleOf(9)); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, u"Text exceeds memo capacity."_s);
    QVERIFY(control(m_form, "Panel1")->isVisible());
    QVERIFY(m_memo->toPlainText().isEmpty());
}

void TestLessons::reopeningUnchangedKeepsTheReadersPlace() {
    // The lines end in 0xA0, a no-break space, which toPlainText() returns as an ordinary space.
    // Comparing the file with that result would see a change where there is none and lose the
    // reader's place.
    QByteArray text;
    for (int i = 1; i <= 300; ++i)
        text += "Sat\xfdr " + QByteArray::number(i) + " \xfe\xf0\xa0\r\n";
    writeLesson(3, text);
    openByClick(3);
    QScrollBar *bar = m_memo->verticalScrollBar();
    QVERIFY(bar->isEnabled());
    QTextCursor cursor = m_memo->textCursor();
    // A selection from 500 to 520 lets the test check the anchor and the position separately.
    cursor.setPosition(500);
    cursor.setPosition(520, QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    // Set after the cursor, because setting a cursor may itself scroll the view. The value is read
    // back and must be above 0, or a reset to the top would go unnoticed.
    bar->setValue(bar->maximum() / 2);
    const int scroll = bar->value();
    QVERIFY(scroll > 0);

    backToContents();
    openByClick(3);
    QVERIFY(onLessonPage());
    QCOMPARE(bar->value(), scroll);
    QCOMPARE(m_memo->textCursor().anchor(), 500);
    QCOMPARE(m_memo->textCursor().position(), 520);
}

void TestLessons::reopeningAfterAnEditStartsAgain() {
    QByteArray text;
    QString shown;
    for (int i = 1; i <= 300; ++i) {
        text += "Sat\xfdr " + QByteArray::number(i) + "\r\n";
        shown += u"Satır %1\n"_s.arg(i);
    }
    writeLesson(3, text);
    writeLesson(4, "Ba\xfeka ders\r\n");
    openByClick(3);
    click(m_memo);
    QTest::keyClick(windowOf(m_form), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(windowOf(m_form), 'x');
    QTest::keyClick(windowOf(m_form), Qt::Key_Return); // Enter belongs to the view
    QTest::keyClick(windowOf(m_form), 'z');
    QVERIFY(m_memo->toPlainText().endsWith(u"x\nz"_s));

    backToContents();
    openByClick(3);
    QCOMPARE(m_memo->toPlainText(), shown);
    QCOMPARE(m_memo->verticalScrollBar()->value(), 0);
    QCOMPARE(m_memo->textCursor().position(), 0);
    QVERIFY(!m_memo->textCursor().hasSelection());
    QVERIFY(!m_memo->document()->isUndoAvailable());

    // Another lesson after an edit: the edit is gone as well.
    click(m_memo);
    QTest::keyClick(windowOf(m_form), 'y');
    openByClick(4);
    QCOMPARE(m_memo->toPlainText(), u"Başka ders\n"_s);
}

void TestLessons::otherLineBreaksCountAsTheSameText_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LF only") << QByteArray("bir\r\niki\r\n\r\n\xfc\xe7")
                             << QByteArray("bir\niki\n\n\xfc\xe7") << u"bir\niki\n\nüç"_s;
    QTest::newRow("CR only") << QByteArray("bir\r\niki\r\n") << QByteArray("bir\riki\r")
                             << u"bir\niki\n"_s;
    QTest::newRow("LF CR is two breaks")
        << QByteArray("a\r\n\r\nb") << QByteArray("a\n\rb") << u"a\n\nb"_s;
    QTest::newRow("CR CR LF is two breaks")
        << QByteArray("a\r\n\r\nb") << QByteArray("a\r\r\nb") << u"a\n\nb"_s;
}

void TestLessons::otherLineBreaksCountAsTheSameText() {
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, shown);
    writeLesson(6, original);
    openByClick(6);
    // The end of the text is never 0 in these rows, so a caret still there after the second open
    // means that the text was not replaced.
    m_memo->moveCursor(QTextCursor::End);
    const int caret = m_memo->textCursor().position();
    QVERIFY(caret > 0);
    writeLesson(6, onDisk);
    openByClick(6);
    // For "CR only" the shown text has 8 characters, so the caret must still be at 8.
    QCOMPARE(m_memo->textCursor().position(), caret); // not replaced
    QCOMPARE(m_memo->toPlainText(), shown);
}

void TestLessons::textEndsAtTheFirstNulAndIsReplacedOnEveryOpen() {
    writeLesson(8, QByteArray("\xf6nce\r\nsonra") + QByteArray(1, '\0') + "gizli");
    openByClick(8);
    QCOMPARE(m_memo->toPlainText(), u"önce\nsonra"_s);
    m_memo->moveCursor(QTextCursor::End);
    openByClick(8);
    QCOMPARE(m_memo->textCursor().position(), 0);
}

void TestLessons::everyByteValueIsShownAndComparesAlike() {
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes += char(b);
    writeLesson(10, bytes);
    openByClick(10);
    const QString text = m_memo->toPlainText();
    for (const QString &letter : {u"Ğ"_s, u"İ"_s, u"Ş"_s, u"ğ"_s, u"ı"_s, u"ş"_s, u"€"_s})
        QVERIFY2(text.contains(letter), qPrintable(letter));
    // No byte is lost on the way into the view, so opening it again changes nothing.
    m_memo->moveCursor(QTextCursor::End);
    const int caret = m_memo->textCursor().position();
    openByClick(10);
    QCOMPARE(m_memo->textCursor().position(), caret);
}

void TestLessons::emptyLessonEmptiesTheView() {
    writeLesson(11, "dolu");
    // A file of no bytes is a valid lesson and not an error. Lesson 11 is opened first, so that
    // there is text for it to remove.
    writeLesson(12, "");
    openByClick(11);
    openByClick(12);
    QVERIFY(onLessonPage());
    QVERIFY(m_memo->toPlainText().isEmpty());
}

void TestLessons::longUnbrokenLineWrapsAtTheEdge() {
    writeLesson(13, QByteArray(2000, 'x'));
    openByClick(13);
    // The text is one block, so more than one layout line can only come from wrapping, and without
    // spaces the break has to fall inside the word.
    QVERIFY(m_memo->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(!m_memo->horizontalScrollBar()->isVisible());
}

void TestLessons::linesAreSixteenPixelsApart() {
    // Short lines, an empty one, and a paragraph that wraps: every line on the screen sits 16 px
    // below the one before, as the font is laid out on the desktop the layout was made on; a
    // font engine that rounds the font's height (Qt 6.8) would give 15. So 27 lines show whole,
    // the 28th in part.
    QByteArray lesson = "Birinci sat\xfdr\r\n\r\n\xdc\xe7\xfcnc\xfc\r\n";
    for (int i = 0; i < 60; ++i)
        lesson += "kelime ";
    lesson += "\r\nSon\r\n";
    for (int i = 0; i < 40; ++i)
        lesson += "Sat\xfdr " + QByteArray::number(i) + "\r\n";
    writeLesson(7, lesson);
    openByClick(7);
    QVERIFY(onLessonPage());
    QVERIFY(m_memo->document()->findBlockByNumber(3).layout()->lineCount() > 1);
    QList<int> tops;
    for (QTextBlock block = m_memo->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount() && tops.size() < 30; ++i) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + block.layout()->lineAt(i).textStart());
            tops << m_memo->cursorRect(cursor).top();
        }
    }
    QCOMPARE(tops.size(), 30);
    for (int k = 1; k < tops.size(); ++k)
        QVERIFY2(tops[k] - tops[k - 1] == 16,
                 qPrintable(u"line %1 at %2, the one before at %3"_s.arg(k).arg(tops[k]).arg(
                     tops[k - 1])));
    const int viewport = m_memo->viewport()->height();
    QCOMPARE(std::count_if(tops.begin(), tops.end(), [&](int top) { return top + 16 <= viewport; }),
             qsizetype(27));
}

void TestLessons::theBarIsActiveWhenThereIsSomethingToScroll() {
    // The bar is always there; it is active only while the lesson shown has more lines than the
    // view, whichever lesson the hidden view held before.
    QByteArray longLesson;
    for (int i = 1; i <= 100; ++i)
        longLesson += "Sat\xfdr " + QByteArray::number(i) + "\r\n";
    writeLesson(1, longLesson);
    writeLesson(2, "K\xfdsa ders\r\n");
    writeLesson(3, "");
    QScrollBar *bar = m_memo->verticalScrollBar();
    // The order covers long after short and after the untouched view, and short or empty after
    // long. The last step goes from empty to short, where the bar has to stay inactive.
    const std::pair<int, bool> steps[] = {{1, true}, {2, false}, {1, true}, {3, false}, {2, false}};
    for (const auto &[lesson, active] : steps) {
        openByClick(lesson);
        QVERIFY(onLessonPage());
        QVERIFY(bar->isVisible());
        QVERIFY2(bar->isEnabled() == active, qPrintable(QString::number(lesson)));
    }
}

PHPD_WIDGET_TEST_MAIN(TestLessons)
#include "tst_lessons.moc"
