// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/tform1.h"
#include "links/linktable.h"
#include "support/window.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

using namespace support;

namespace {

// Stands in for the desktop's browser: records every address handed over.
class UrlRecorder final : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened. It only grows until a test or init() clears it, so
    // a size check counts the opens since the last clear.
    QStringList opened;
public slots:
    // Has to stay a slot taking one QUrl, because QDesktopServices finds it by the name given in
    // initTestCase(). The encoded form is pure ASCII, so the Latin-1 conversion loses nothing.
    void record(const QUrl &url) { opened << QString::fromLatin1(url.toEncoded()); }
};

// The length is passed on because a string_view need not end in a NUL.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class TestCourses final : public ReaderTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyLinkOpensItsAddressOnceAndThePageStays();
    void linkLiesOverTheTitleInTheOverlapStrip();
    void doubleClickOpensOnceAndRepeatsAreNotGuarded();
    void clicksThatAreNotOnALinkOpenNothing();
    void pointersAreHandsOnLinksAndArrowsOnBullets();
    void announcementIsReadOnlyAndTheOnlyFocusableControl();
    void pageComesBackUnchanged();

private:
    // Looked up by name on every call, so it follows m_form to the form of the current test.
    QWidget *page() { return control(m_form, "Panel3"); }

    UrlRecorder m_recorder;
};

void TestCourses::initTestCase() {
    QDesktopServices::setUrlHandler(u"http"_s, &m_recorder, "record");
}

void TestCourses::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(u"http"_s);
}

void TestCourses::init() {
    m_recorder.opened.clear();
    openReader();
    click(control(m_form, "Label1"));
    QVERIFY(page()->isVisible());
}

void TestCourses::cleanup() {
    closeReader();
}

void TestCourses::everyLinkOpensItsAddressOnceAndThePageStays() {
    int count = 0;
    for (const links::LinkLabel &link : links::linkLabels()) {
        m_recorder.opened.clear();
        // The temporary byte array lives until the end of the full expression, long enough for the
        // lookup by name.
        QWidget *label = control(m_form, qs(link.control).toLatin1().constData());
        QCOMPARE(label->parentWidget(), page());
        click(label);
        QCOMPARE(m_recorder.opened, QStringList{QString::fromStdString(link.address)});
        QVERIFY(page()->isVisible());
        ++count;
    }
    // Without the count, an empty or shortened table would pass the loop unnoticed.
    QCOMPARE(count, 46);
}

void TestCourses::linkLiesOverTheTitleInTheOverlapStrip() {
    for (const char *pair : {"Label56 Label64", "Label59 Label68", "JAVASCRIPT Label72"}) {
        const QStringList names = QString::fromLatin1(pair).split(u' ');
        QWidget *title = control(m_form, names[0].toLatin1().constData());
        QWidget *dersler = control(m_form, names[1].toLatin1().constData());
        const QRect strip = title->geometry() & dersler->geometry();
        QVERIFY2(!strip.isEmpty(), pair);
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            m_recorder.opened.clear();
            clickAt(m_form, page()->mapTo(m_form, QPoint(strip.left() + 2, y)));
            QCOMPARE(m_recorder.opened.size(), 1);
            QVERIFY2(m_recorder.opened[0].endsWith(u"&konu=dersler"_s), pair);
        }
        // Just above the strip the title still takes the click.
        m_recorder.opened.clear();
        clickAt(m_form, page()->mapTo(m_form, QPoint(strip.left() + 2, strip.top() - 1)));
        QCOMPARE(m_recorder.opened.size(), 1);
        QVERIFY(!m_recorder.opened[0].contains(u"konu"_s));
    }
}

void TestCourses::doubleClickOpensOnceAndRepeatsAreNotGuarded() {
    QWidget *link = control(m_form, "Label71");
    doubleClick(link);
    QCOMPARE(m_recorder.opened.size(), 1);
    QVERIFY(m_recorder.opened[0].endsWith(u"/indir.asp?cat=754"_s));
    click(link);
    click(link);
    QCOMPARE(m_recorder.opened.size(), 3);
}

void TestCourses::clicksThatAreNotOnALinkOpenNothing() {
    QWidget *link = control(m_form, "Label92");
    // A click needs press and release on the same label. The first drag ends 40 pixels below the
    // link, the second on another link, and neither may open anything.
    pressHereReleaseThere(m_form, centreOf(link), centreOf(link) + QPoint(0, 40));
    pressHereReleaseThere(m_form, centreOf(link), centreOf(control(m_form, "Label93")));
    click(link, Qt::RightButton);
    click(link, Qt::MiddleButton);
    for (const char *bullet : {"Image13", "Image17", "Image22", "Image16"})
        click(control(m_form, bullet));
    click(control(m_form, "Memo2"));
    clickAt(m_form, page()->mapTo(m_form, QPoint(600, 400))); // empty page
    // Right of a short link, inside its column.
    clickAt(m_form, centreOf(control(m_form, "Label66")) + QPoint(60, 0));
    // Checked once at the end: init() emptied the recorder, so one stray open from any step above
    // would show here.
    QCOMPARE(m_recorder.opened, QStringList());
}

void TestCourses::pointersAreHandsOnLinksAndArrowsOnBullets() {
    for (const links::LinkLabel &link : links::linkLabels())
        QCOMPARE(control(m_form, qs(link.control).toLatin1().constData())->cursor().shape(),
                 Qt::PointingHandCursor);
    for (const links::Bullet &bullet : links::bullets()) {
        QWidget *picture = control(m_form, qs(bullet.control).toLatin1().constData());
        QCOMPARE(picture->size(), QSize(13, 13));
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    }
}

void TestCourses::announcementIsReadOnlyAndTheOnlyFocusableControl() {
    auto *memo2 = qobject_cast<QPlainTextEdit *>(control(m_form, "Memo2"));
    const QStringList lines = memo2->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], u"Çok yakında Photoshop , Paint Shop , "_s);
    QVERIFY(lines[7].isEmpty() && lines[8].isEmpty());
    QCOMPARE(lines[11], u"vs.... alabilirsiniz."_s);

    const QString before = memo2->toPlainText();
    click(memo2);
    QVERIFY(memo2->hasFocus());
    // Read-only, it still has a caret the keys move, which a screen reader follows line by line.
    const int caret = memo2->textCursor().position();
    QTest::keyClick(windowOf(m_form), Qt::Key_Down);
    QVERIFY(memo2->textCursor().position() > caret);
    for (char key : {'a', 'b'})
        QTest::keyClick(windowOf(m_form), key);
    QTest::keyClick(windowOf(m_form), Qt::Key_Return);
    QTest::keyClick(windowOf(m_form), Qt::Key_Backspace);
    QTest::keyClick(windowOf(m_form), Qt::Key_Delete);
    QApplication::clipboard()->setText(u"yapıştırılan"_s);
    QTest::keyClick(windowOf(m_form), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(windowOf(m_form), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo2->toPlainText(), before);

    const QList<QWidget *> children = page()->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(page()))
            QVERIFY2(w == memo2 || w->parentWidget() == memo2 || w->focusProxy() == memo2,
                     qPrintable(w->objectName()));
}

void TestCourses::pageComesBackUnchanged() {
    const QImage before = page()->grab().toImage();
    // Opens a link before leaving, so that the comparison also covers a trace left by a clicked
    // link. Label54 then leaves the page and Image12 returns to it.
    click(control(m_form, "Label64"));
    click(control(m_form, "Label54"));
    QVERIFY(!page()->isVisible());
    click(control(m_form, "Image12"));
    QVERIFY(page()->isVisible());
    QCOMPARE(page()->grab().toImage(), before);
}

PHPD_WIDGET_TEST_MAIN(TestCourses)
#include "tst_courses.moc"
