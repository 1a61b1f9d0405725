// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/action.h"
#include "ana/tform1.h"
#include "support/window.h"
#include "widgets/clicklabel.h"
#include "widgets/labelstyle.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

using namespace support;

namespace {

// Joins the names of the visible pages with a plus sign: "Panel3" for one, "Panel1+Panel3" if two
// show at once, empty if none does. Comparing with a single name therefore also proves that the
// other pages are hidden. isVisible() is false inside a hidden window, so the form must be shown
// first.
QString visiblePage(QWidget *form) {
    QStringList visible;
    for (const char *name : {"Panel1", "Panel2", "Panel3"})
        if (control(form, name)->isVisible())
            visible << QString::fromLatin1(name);
    return visible.join(u'+');
}

} // namespace

class TestShell final : public ReaderTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowIsTheFixedDialogOfTheLayout();
    void startsOnContentsPageWithNothingFocused();
    void pointersFollowTheLayout();
    void triggersSwitchPagesAsTheStateTableSays_data();
    void triggersSwitchPagesAsTheStateTableSays();
    void anySequenceOfTriggersLeavesExactlyOnePage();
    void clickNeedsPressAndReleaseOverTheSameControl();
    void doubleClickActsOnceAndOtherButtonsNever();
    void tabReachesOnlyTheVisiblePagesTextView();
    void hidingAPageTakesItsFocusAway();
    void reactivationGivesTheVisiblePagesViewTheFocus();
    void errorLeavingAHandlerShowsOneBoxAndTheProgramGoesOn();
    void cikisClosesTheWindow();

private:
    void trigger(const QString &name);
};

void TestShell::init() {
    // A one-lesson course, so that a title can open the lesson page.
    openReader({{1, "PHP'ye Giri\xfe\r\nbir\r\n"}});
}

void TestShell::cleanup() {
    closeReader();
}

void TestShell::trigger(const QString &name) {
    if (name == u"lesson"_s)
        click(control(m_form, "Label2"));
    else
        click(control(m_form, name.toLatin1().constData()));
}

void TestShell::windowIsTheFixedDialogOfTheLayout() {
    QCOMPARE(m_form->objectName(), u"Form1"_s);
    QCOMPARE(m_form->windowTitle(), u"Tolvarin Offline Javascript Dersler"_s);
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    // The footer needs a client area of at least 793 x 545.
    QVERIFY(m_form->width() >= 793);
    QVERIFY(m_form->height() >= 545);
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::white));
    for (const char *name : {"Panel1", "Panel2", "Panel3"}) {
        QWidget *page = control(m_form, name);
        QCOMPARE(page->geometry(), QRect(0, 76, 793, 446));
        QCOMPARE(page->palette().color(QPalette::Window), QColor(240, 240, 240));
    }
    // The separators are solid #333366 lines, two pixels thick, across the page area.
    const QImage shot = m_form->grab().toImage();
    for (int y : {74, 75, 522, 523})
        for (int x : {0, 400, 792})
            QCOMPARE(QColor(shot.pixel(x, y)), QColor(51, 51, 102));
    QCOMPARE(QColor(shot.pixel(793, 74)), QColor(Qt::white));
    // The footer lies wholly inside the client area.
    for (const char *name : {"Label1", "Label54", "Label55"})
        QVERIFY(m_form->rect().contains(control(m_form, name)->geometry()));
}

void TestShell::startsOnContentsPageWithNothingFocused() {
    QCOMPARE(visiblePage(m_form), u"Panel1"_s);
    QVERIFY(!qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()));
}

void TestShell::pointersFollowTheLayout() {
    for (const char *name : {"Image12", "Label1", "Label54", "Label55"})
        QCOMPARE(control(m_form, name)->cursor().shape(), Qt::PointingHandCursor);
    // The banner acts on a click but shows the arrow; the separators and pages set none.
    for (const char *name : {"Image6", "Image10", "Image11", "Panel1"}) {
        // A widget without a cursor of its own reports its parent's, so the shape alone would not
        // show that none was set here.
        QVERIFY2(!control(m_form, name)->testAttribute(Qt::WA_SetCursor), name);
        QCOMPARE(control(m_form, name)->cursor().shape(), Qt::ArrowCursor);
    }
    for (const char *name : {"Image12", "Image6", "Label1", "Label54", "Label55"})
        QCOMPARE(control(m_form, name)->focusPolicy(), Qt::NoFocus);
}

void TestShell::triggersSwitchPagesAsTheStateTableSays_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("expected");
    const QStringList toContents = {};
    const QStringList toLesson = {u"lesson"_s};
    const QStringList toCourses = {u"Label1"_s};
    struct Row {
        const char *from;
        QStringList path;
    };
    for (const Row &row :
         {Row{"contents", toContents}, Row{"lesson", toLesson}, Row{"courses", toCourses}}) {
        for (const char *t : {"Label54", "Image6"})
            QTest::addRow("%s, %s", row.from, t)
                << row.path << QString::fromLatin1(t) << u"Panel1"_s;
        for (const char *t : {"Label1", "Image12"})
            QTest::addRow("%s, %s", row.from, t)
                << row.path << QString::fromLatin1(t) << u"Panel3"_s;
    }
    QTest::newRow("contents, lesson title") << toContents << u"lesson"_s << u"Panel2"_s;
}

void TestShell::triggersSwitchPagesAsTheStateTableSays() {
    QFETCH(QStringList, path);
    QFETCH(QString, trigger);
    QFETCH(QString, expected);
    // The fetched variable hides the method of the same name, hence this->.
    for (const QString &step : path)
        this->trigger(step);
    this->trigger(trigger);
    QCOMPARE(visiblePage(m_form), expected);
}

void TestShell::anySequenceOfTriggersLeavesExactlyOnePage() {
    const QStringList triggers = {u"Label54"_s, u"Image6"_s, u"Label1"_s, u"Image12"_s,
                                  u"lesson"_s};
    QRandomGenerator random(20261222);
    for (int i = 0; i < 200; ++i) {
        const QString t = triggers.at(random.bounded(int(triggers.size())));
        // A lesson title can only be clicked where it is visible.
        if (t == u"lesson"_s && !control(m_form, "Panel1")->isVisible())
            continue;
        trigger(t);
        QVERIFY2(!visiblePage(m_form).contains(u'+') && !visiblePage(m_form).isEmpty(),
                 qPrintable(visiblePage(m_form)));
    }
}

void TestShell::clickNeedsPressAndReleaseOverTheSameControl() {
    QWidget *footer = control(m_form, "Label1");
    QWidget *other = control(m_form, "Label54");
    // Released on another control, on the background, or just off the edge: nothing.
    pressHereReleaseThere(m_form, centreOf(footer), centreOf(other));
    QCOMPARE(visiblePage(m_form), u"Panel1"_s);
    pressHereReleaseThere(m_form, centreOf(footer), QPoint(790, 590));
    QCOMPARE(visiblePage(m_form), u"Panel1"_s);
    const QPoint justRight = footer->mapTo(m_form, QPoint(footer->width(), footer->height() / 2));
    pressHereReleaseThere(m_form, centreOf(footer), justRight);
    QCOMPARE(visiblePage(m_form), u"Panel1"_s);
    // Pressed elsewhere and released over the control: nothing either.
    pressHereReleaseThere(m_form, QPoint(790, 590), centreOf(footer));
    QCOMPARE(visiblePage(m_form), u"Panel1"_s);
    // Its last pixel still counts.
    clickAt(m_form, footer->mapTo(m_form, QPoint(footer->width() - 1, footer->height() - 1)));
    QCOMPARE(visiblePage(m_form), u"Panel3"_s);
}

void TestShell::doubleClickActsOnceAndOtherButtonsNever() {
    QWidget host;
    host.resize(200, 100);
    const LabelStyle style(QFont(u"Verdana"_s), {});
    auto *label = new ClickLabel(u"Dersler"_s, style, &host);
    label->move(10, 10);
    int clicks = 0;
    connect(label, &ClickArea::clicked, [&clicks] { ++clicks; });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    doubleClick(label);
    QCOMPARE(clicks, 1);
    click(label, Qt::RightButton);
    click(label, Qt::MiddleButton);
    QCOMPARE(clicks, 1);
    click(label);
    click(label);
    QCOMPARE(clicks, 3);
}

void TestShell::tabReachesOnlyTheVisiblePagesTextView() {
    auto *memo2 = control(m_form, "Memo2");
    QTest::keyClick(windowOf(m_form), Qt::Key_Tab);
    QVERIFY(!qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()));

    trigger(u"Label1"_s);
    QVERIFY(!memo2->hasFocus()); // switching gives no focus
    QTest::keyClick(windowOf(m_form), Qt::Key_Tab);
    QVERIFY(memo2->hasFocus());
    QTest::keyClick(windowOf(m_form), Qt::Key_Tab);
    QVERIFY(memo2->hasFocus());
    QTest::keyClick(windowOf(m_form), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(memo2->hasFocus());
}

void TestShell::hidingAPageTakesItsFocusAway() {
    trigger(u"lesson"_s);
    auto *memo1 = qobject_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
    click(memo1);
    QVERIFY(memo1->hasFocus());
    const QString before = memo1->toPlainText();

    for (const char *away : {"Label54", "Label1"}) {
        if (!memo1->isVisible()) {
            trigger(u"Label54"_s);
            trigger(u"lesson"_s);
            click(memo1);
        }
        trigger(QString::fromLatin1(away));
        QVERIFY2(!qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()), away);
        for (char key : {'x', 'y', 'z'})
            QTest::keyClick(windowOf(m_form), key);
        QCOMPARE(memo1->toPlainText(), before);
    }
}

void TestShell::reactivationGivesTheVisiblePagesViewTheFocus() {
    QWidget other;
    other.resize(100, 100);
    auto leaveAndComeBack = [&] {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    };
    auto *memo1 = control(m_form, "Memo1");

    leaveAndComeBack(); // contents page: nothing to focus
    QVERIFY(!qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()));

    trigger(u"lesson"_s); // lesson page, entered without focus
    QVERIFY(!memo1->hasFocus());
    leaveAndComeBack();
    QVERIFY(memo1->hasFocus());

    trigger(u"Label54"_s); // back on the contents page the focus left the view ...
    leaveAndComeBack();    // ... and does not come back to a hidden one
    QVERIFY(!qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()));
}

void TestShell::errorLeavingAHandlerShowsOneBoxAndTheProgramGoesOn() {
    QWidget host;
    host.resize(200, 100);
    const LabelStyle style(QFont(u"Verdana"_s), {});
    auto *failing = new ClickLabel(u"fails"_s, style, &host);
    auto *working = new ClickLabel(u"works"_s, style, &host);
    working->move(0, 40);
    int afterTheFailure = 0;
    connect(failing, &ClickArea::clicked, guarded([&afterTheFailure] {
                throw std::runtime_error("Cannot open file x");
                ++afterTheFailure;
            }));
    int worked = 0;
    connect(working, &ClickArea::clicked, guarded([&worked] { ++worked; }));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const BoxSeen seen = recordBoxes([&] { click(failing); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QApplication::applicationName());
    QCOMPARE(seen.title, u"tst_shell"_s);
    QCOMPARE(seen.text, u"Cannot open file x."_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.applicationModal);
    QCOMPARE(afterTheFailure, 0);

    click(working);
    QCOMPARE(worked, 1);
    QCOMPARE(recordBoxes([&] { click(failing); }).count, 1);
}

void TestShell::cikisClosesTheWindow() {
    trigger(u"Label1"_s);
    click(control(m_form, "Label55"));
    QVERIFY(!m_form->isVisible());
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
PHPD_WIDGET_TEST_MAIN(TestShell)
#include "tst_shell.moc"
