// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Failing opens through the real window: each ends before anything changes, shows one error box,
// and leaves a program that goes on working, however often it happens.
#include "ana/tform1.h"
#include "lessons/capacity.h"
#include "lessons/catalogue.h"
#include "support/window.h"

#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace support;

namespace {

// The second number in statm is the resident size in pages. With 4096-byte pages the factor is 4,
// so 2500 pages give 10000 KiB. A file that cannot be opened or parsed gives 0.
long residentKiB() {
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Answers every error box with OK as soon as it is up, and keeps what the last one said.
class BoxAnswerer final : public QObject {
public:
    // A filter on the application object sees the events of every object in the GUI thread, so
    // boxes are caught without knowing who creates them.
    BoxAnswerer() { qApp->installEventFilter(this); }
    // Ends the filtering with the scope of the test, also when the test returns early.
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    // Never reset, so callers compare it with an earlier value or with a running total.
    int count = 0;
    QString lastText;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++count;
                lastText = box->text();
                // The click is queued so that it runs from the event loop once the box has
                // finished showing. With the box as context, the call is dropped if the box is
                // destroyed first.
                QMetaObject::invokeMethod(
                    box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
            }
        // False lets the event go on to its target; true would swallow it and the box would not be
        // shown properly.
        return false;
    }
};

} // namespace

class TestFailures final : public ReaderTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusedLessonsChangeNothing_data();
    void refusedLessonsChangeNothing();
    void textsWithinTheCapacityOpen_data();
    void textsWithinTheCapacityOpen();
    void aThousandFailuresInARowLeaveAWorkingProgramOfTheSameSize();

private:
    // The lesson view. Like m_form it belongs to the Reader and goes away with it.
    QPlainTextEdit *m_memo = nullptr;
};

void TestFailures::init() {
    openReader();
    m_memo = qobject_cast<QPlainTextEdit *>(control(m_form, "Memo1"));
}

void TestFailures::cleanup() {
    closeReader();
}

void TestFailures::refusedLessonsChangeNothing_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString exceeds = u"Text exceeds memo capacity."_s;
    const QString cannotOpen = u"Cannot open file dersler/5.txt."_s;
    const auto lines = qsizetype(lessons::LessonViewCapacity.lines);
    const auto lineBytes = qsizetype(lessons::LessonViewCapacity.lineBytes);
    const auto run = qsizetype(lessons::LessonViewCapacity.unbrokenBytes);
    QTest::newRow("missing") << QByteArray("missing") << QByteArray() << cannotOpen;
    QTest::newRow("a folder") << QByteArray("folder") << QByteArray() << cannotOpen;
    QTest::newRow("a FIFO") << QByteArray("fifo") << QByteArray() << cannotOpen;
    // Each of these is a few megabytes at most, but the view would take seconds or gigabytes.
    QTest::newRow("more lines than the view takes")
        << QByteArray("file") << QByteArray("\r\n").repeated(lines) << exceeds;
    QTest::newRow("lone LFs count as lines too")
        << QByteArray("file") << QByteArray("\n").repeated(lines) << exceeds;
    QTest::newRow("a line longer than the view takes")
        << QByteArray("file") << QByteArray("kelime ").repeated(lineBytes / 7 + 1) << exceeds;
    QTest::newRow("an unbroken run longer than the view takes")
        << QByteArray("file") << "a b " + QByteArray(run + 1, 'x') + " c" << exceeds;
}

void TestFailures::refusedLessonsChangeNothing() {
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    m_reader->writeLesson(1, "Önceki ders\r\nikinci satır");
    click(titleOf(m_form, 1));
    const QString before = m_memo->toPlainText();
    QTextCursor caret = m_memo->textCursor();
    caret.setPosition(5);
    m_memo->setTextCursor(caret);
    click(control(m_form, "Label54"));

    const QString path = m_reader->course.filePath(u"dersler/5.txt"_s);
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "file")
        m_reader->writeLesson(5, bytes);

    const BoxSeen seen = recordBoxes([&] { click(titleOf(m_form, 5)); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, message);
    // Captioned with the title made from the executable's name.
    QCOMPARE(seen.title, u"tst_failures"_s);
    QVERIFY(control(m_form, "Panel1")->isVisible());
    QVERIFY(!control(m_form, "Panel2")->isVisible());
    QCOMPARE(m_memo->toPlainText(), before);
    QCOMPARE(m_memo->textCursor().position(), 5);
}

void TestFailures::textsWithinTheCapacityOpen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("blocks");
    const auto lines = qsizetype(lessons::LessonViewCapacity.lines);
    const auto lineBytes = qsizetype(lessons::LessonViewCapacity.lineBytes);
    const auto run = qsizetype(lessons::LessonViewCapacity.unbrokenBytes);
    // One break fewer than the refused row: lines - 1 breaks make exactly the permitted number of
    // lines.
    QTest::newRow("as many lines as the view takes")
        << QByteArray("\r\n").repeated(lines - 1) << int(lines);
    // Whole words plus filler reach the limit exactly: for 100 bytes, 14 words make 98 and two x
    // make 100.
    QTest::newRow("a line as long as the view takes")
        << QByteArray("kelime ").repeated(lineBytes / 7) + QByteArray(lineBytes % 7, 'x') << 1;
    // The tab and spaces before the run and the line break after it do not count towards it. The
    // break also starts a second block, hence 2.
    QTest::newRow("an unbroken run as long as the view takes")
        << "a\tb " + QByteArray(run, 'x') + "\r\nc" << 2;
    // Twice the permitted number of breaks follows the NUL, so the row would be refused if they
    // were counted.
    QTest::newRow("what comes after a NUL is not shown and not counted")
        << "before" + QByteArray(1, '\0') + QByteArray("\n").repeated(2 * lines) << 1;
}

void TestFailures::textsWithinTheCapacityOpen() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, blocks);
    m_reader->writeLesson(5, bytes);
    QCOMPARE(recordBoxes([&] { click(titleOf(m_form, 5)); }).count, 0);
    QVERIFY(control(m_form, "Panel2")->isVisible());
    // A block is a line of the text, not a wrapped row on the screen, so the longest permitted
    // line still counts as 1.
    QCOMPARE(m_memo->document()->blockCount(), blocks);
}

void TestFailures::aThousandFailuresInARowLeaveAWorkingProgramOfTheSameSize() {
    BoxAnswerer answerer;
    QWidget *missing = titleOf(m_form, 1);
    const auto failOnce = [&] {
        const int before = answerer.count;
        click(missing);
        QVERIFY(QTest::qWaitFor([&] { return answerer.count == before + 1; }, 5000));
        QCOMPARE(answerer.count, before + 1);
        // The box is gone before the next click, as when a user answers it.
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
    };
    // Every box makes its icon afresh and Qt 6.8 keeps each one's scaled pixmap in the pixmap
    // cache: 9 KiB a box, up to the cache's 10 MiB. With the cache this small the warm-up fills
    // it, so what grows after it is ours.
    const int cacheLimit = QPixmapCache::cacheLimit();
    const auto restoreCache =
        qScopeGuard([cacheLimit] { QPixmapCache::setCacheLimit(cacheLimit); });
    QPixmapCache::setCacheLimit(256);
    for (int i = 0; i < 50; ++i) // caches, fonts and the box's own first-use costs
        failOnce();
    [[maybe_unused]] const long residentBefore = residentKiB();
    const int descriptorsBefore = openDescriptors();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

    for (int i = 0; i < 1000; ++i) {
        failOnce();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(answerer.count, 1050);
    QCOMPARE(answerer.lastText, u"Cannot open file dersler/1.txt."_s);
    QCOMPARE(openDescriptors(), descriptorsBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
#ifndef PHPD_UNDER_ASAN // the sanitizer holds freed memory back on purpose
    const long grown = residentKiB() - residentBefore;
    QVERIFY2(grown < 1024, qPrintable(u"grew by %1 KiB"_s.arg(grown)));
#endif

    // Still the same program: the contents page is in front and a lesson that exists opens.
    QVERIFY(control(m_form, "Panel1")->isVisible());
    m_reader->writeLesson(2, "ikinci ders");
    click(titleOf(m_form, 2));
    QVERIFY(control(m_form, "Panel2")->isVisible());
    QCOMPARE(m_memo->toPlainText(), u"ikinci ders"_s);
    QCOMPARE(answerer.count, 1050);
}

PHPD_WIDGET_TEST_MAIN(TestFailures)
#include "tst_failures.moc"
