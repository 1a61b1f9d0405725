// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/catalogue.h"
#include "lessons/lessonpath.h"
#include "lessons/windows1254.h"
#include "support/reference.h"

#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using lessons::LessonTitle;
using lessons::TitleStyle;

namespace {

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string text(const QByteArray &bytes) {
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QString caption(const LessonTitle &title) {
    return QString::fromUtf8(title.caption.data(), qsizetype(title.caption.size()));
}

const LessonTitle &title(int lesson) {
    const LessonTitle *found = lessons::lessonTitle(lesson);
    Q_ASSERT(found);
    return *found;
}

// Which lessons a column of the contents page holds, and its edges, as the page is drawn.
struct Column {
    int left;
    int firstLesson;
    int lastLesson;
    int firstTop;
    int lastTop;
};
constexpr Column Columns[] = {
    {12, 1, 27, 9, 423},
    {175, 28, 54, 7, 415},
    {377, 55, 81, 5, 420},
    {609, 82, 107, 4, 402},
};

} // namespace

class TestLessonLogic final : public QObject {
    Q_OBJECT
private slots:
    void lessonPathIsRelativeDecimal_data();
    void lessonPathIsRelativeDecimal();

    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void textWithoutLoneBreaksIsNotTouched_data();
    void textWithoutLoneBreaksIsNotTouched();

    void everyByteDecodesToOneUnit();
    void bytesDecodeAsGlibcDoes();
    void turkishLettersDecode();

    void catalogueHoldsEachLessonOnceInOrder();
    void labelNumbersAreUnique();
    void headingsAreTheSixteenSectionTitles();
    void titlesStandInFourColumnsReadTopToBottom();
    void tightlySpacedNeighboursAreTheNineKnownPairs();
    void onlyDonguHasNoHandCursor();
    void captionsUseOnlyTheCourseAlphabet();
    void spotCaptions_data();
    void spotCaptions();
};

void TestLessonLogic::lessonPathIsRelativeDecimal_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("1") << 1 << QByteArray("dersler/1.txt");
    QTest::newRow("9") << 9 << QByteArray("dersler/9.txt");
    QTest::newRow("10") << 10 << QByteArray("dersler/10.txt");
    QTest::newRow("53") << 53 << QByteArray("dersler/53.txt");
    QTest::newRow("99") << 99 << QByteArray("dersler/99.txt");
    QTest::newRow("100") << 100 << QByteArray("dersler/100.txt");
    QTest::newRow("107") << 107 << QByteArray("dersler/107.txt");
}

void TestLessonLogic::lessonPathIsRelativeDecimal() {
    QFETCH(int, lesson);
    QFETCH(QByteArray, path);
    QCOMPARE(bytes(lessons::LessonPath(lesson)), path);
}

void TestLessonLogic::lineBreaksBecomeCrLf_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("CR LF kept") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("lone LF") << QByteArray("a\nb") << QByteArray("a\r\nb");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QByteArray("a\r\nb");
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR LF LF is two breaks") << QByteArray("a\r\n\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("LF LF") << QByteArray("\n\n") << QByteArray("\r\n\r\n");
    QTest::newRow("CR CR") << QByteArray("\r\r") << QByteArray("\r\n\r\n");
    QTest::newRow("LF CR alone") << QByteArray("\n\r") << QByteArray("\r\n\r\n");
    QTest::newRow("CR CR LF LF") << QByteArray("\r\r\n\n") << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("trailing LF") << QByteArray("end\n") << QByteArray("end\r\n");
    QTest::newRow("trailing CR") << QByteArray("end\r") << QByteArray("end\r\n");
    QTest::newRow("leading LF") << QByteArray("\nstart") << QByteArray("\r\nstart");
    QTest::newRow("mixed in one text") << QByteArray("1\r\n2\n3\r4\n\r5\r\r\n6")
                                       << QByteArray("1\r\n2\r\n3\r\n4\r\n\r\n5\r\n\r\n6");
    QTest::newRow("other bytes pass")
        << QByteArray("\t\x85\xfe\x7f", 4) + QByteArray("\0\n\0", 3)
        << QByteArray("\t\x85\xfe\x7f", 4) + QByteArray("\0\r\n\0", 4);
}

void TestLessonLogic::lineBreaksBecomeCrLf() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    std::string rewritten = text(input);
    reference::rewriteLineBreaks(rewritten);
    QCOMPARE(bytes(rewritten), expected);
}

// The common case of a file already written with CR LF must cost a scan and nothing more: the
// very buffer that was read goes on to the view.
void TestLessonLogic::textWithoutLoneBreaksIsNotTouched_data() {
    QTest::addColumn<QByteArray>("input");
    // Long enough to live on the heap: a short string's buffer is inside the object and would
    // keep its address even when replaced.
    QTest::newRow("CR LF only") << QByteArray("\r\n").repeated(100);
    QTest::newRow("lines with CR LF")
        << QByteArray("PHP'ye Giri\xfe\r\n<?php echo 1; ?>\r\n").repeated(40);
    QTest::newRow("no breaks at all") << QByteArray("x").repeated(1000);
}

void TestLessonLogic::textWithoutLoneBreaksIsNotTouched() {
    QFETCH(QByteArray, input);
    std::string kept = text(input);
    const char *before = kept.data();
    const std::size_t capacity = kept.capacity();
    reference::rewriteLineBreaks(kept);
    QCOMPARE(static_cast<const void *>(kept.data()), static_cast<const void *>(before));
    QCOMPARE(kept.capacity(), capacity);
    QCOMPARE(bytes(kept), input);
}

void TestLessonLogic::everyByteDecodesToOneUnit() {
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[std::size_t(b)] = char(b);
    const std::u16string units = reference::decodeWindows1254(all);
    QCOMPARE(units.size(), all.size());
    QVERIFY(reference::decodeWindows1254({}).empty());
}

// The code points were taken from glibc (iconv -f WINDOWS-1254 -t UTF-16LE, byte by byte), not
// from the table under test. Every byte not listed maps to the same code point: 0x00-0x7F, the
// rest of 0xA0-0xFF, and the bytes glibc leaves undefined (0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D,
// 0x9E), which keep their value as C1 controls so that nothing of a file is dropped.
void TestLessonLogic::bytesDecodeAsGlibcDoes() {
    const std::map<int, char16_t> glibc = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9F, 0x0178},
        {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
        {0xFE, 0x015F},
    };
    for (int b = 0; b < 256; ++b) {
        const auto known = glibc.find(b);
        const char16_t expected = known != glibc.end() ? known->second : char16_t(b);
        const std::u16string units = reference::decodeWindows1254(std::string(1, char(b)));
        QVERIFY2(units.size() == 1 && units[0] == expected,
                 qPrintable(QStringLiteral("byte 0x%1").arg(b, 2, 16, QLatin1Char('0'))));
    }
}

// Ğ İ Ş ğ ı ş are where the Turkish page differs from Latin-1; ç ö Ö ü are shared with it.
void TestLessonLogic::turkishLettersDecode() {
    const QByteArray encoded("\xd0\xdd\xde\xf0\xfd\xfe\xe7\xf6\xd6\xfc");
    const QString letters = QString::fromUtf8("ĞİŞğışçöÖü");
    QCOMPARE(QString::fromStdU16String(reference::decodeWindows1254(text(encoded))), letters);

    // Back through the platform's own encoder, where Qt has one (it needs ICU).
    QStringEncoder encoder("windows-1254");
    if (!encoder.isValid())
        QSKIP("QtCore has no Windows-1254 encoder here");
    const QByteArray reencoded = encoder.encode(letters);
    QCOMPARE(reencoded, encoded);
}

void TestLessonLogic::catalogueHoldsEachLessonOnceInOrder() {
    const auto catalogue = lessons::lessonCatalogue();
    QCOMPARE(catalogue.size(), std::size_t(107));
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        QCOMPARE(catalogue[i].lesson, int(i) + 1);
    // Looked up by number: each lesson's own title, and none past either end.
    for (int n = 1; n <= 107; ++n)
        QCOMPARE(lessons::lessonTitle(n)->lesson, n);
    QCOMPARE(lessons::lessonTitle(0), nullptr);
    QCOMPARE(lessons::lessonTitle(108), nullptr);
}

void TestLessonLogic::labelNumbersAreUnique() {
    std::set<int> labels;
    for (const LessonTitle &t : lessons::lessonCatalogue())
        QVERIFY2(labels.insert(t.label).second, qPrintable(QStringLiteral("Label%1").arg(t.label)));
}

void TestLessonLogic::headingsAreTheSixteenSectionTitles() {
    const std::set<int> headings = {1,  13, 25,  36,  39,  49,  51,  58,
                                    81, 82, 100, 101, 102, 103, 104, 107};
    for (const LessonTitle &t : lessons::lessonCatalogue()) {
        const bool heading = t.style == TitleStyle::Heading;
        QVERIFY2(heading == (headings.count(t.lesson) == 1), qPrintable(QString::number(t.lesson)));
    }
}

// The positions in the table are typed by hand; these are the properties the page's look
// depends on, stated from the page's columns rather than from the table.
void TestLessonLogic::titlesStandInFourColumnsReadTopToBottom() {
    const auto catalogue = lessons::lessonCatalogue();
    for (const Column &column : Columns) {
        QCOMPARE(title(column.firstLesson).top, column.firstTop);
        QCOMPARE(title(column.lastLesson).top, column.lastTop);
        for (int n = column.firstLesson; n <= column.lastLesson; ++n) {
            const QByteArray where = "lesson " + QByteArray::number(n);
            QVERIFY2(title(n).left == column.left, where.constData());
            if (n > column.firstLesson) {
                const int step = title(n).top - title(n - 1).top;
                QVERIFY2(step >= 13 && step <= 19,
                         (where + " lies " + QByteArray::number(step) + " below").constData());
            }
        }
    }

    std::vector<LessonTitle> byPlace(catalogue.begin(), catalogue.end());
    std::sort(byPlace.begin(), byPlace.end(), [](const LessonTitle &a, const LessonTitle &b) {
        return std::pair(a.left, a.top) < std::pair(b.left, b.top);
    });
    for (std::size_t i = 0; i < byPlace.size(); ++i)
        QCOMPARE(byPlace[i].lesson, int(i) + 1);
}

// Where tops lie 13 apart, a 14-pixel item overlaps the next title by one row, and which title
// takes the click there matters; there are exactly nine such pairs.
void TestLessonLogic::tightlySpacedNeighboursAreTheNineKnownPairs() {
    std::set<std::pair<int, int>> tight;
    const auto catalogue = lessons::lessonCatalogue();
    for (std::size_t i = 1; i < catalogue.size(); ++i) {
        if (catalogue[i].left == catalogue[i - 1].left &&
            catalogue[i].top - catalogue[i - 1].top == 13)
            tight.insert({catalogue[i - 1].lesson, catalogue[i].lesson});
    }
    const std::set<std::pair<int, int>> expected = {
        {21, 22}, {28, 29}, {47, 48}, {61, 62}, {70, 71}, {79, 80}, {88, 89}, {97, 98}, {106, 107}};
    QCOMPARE(tight, expected);
}

void TestLessonLogic::onlyDonguHasNoHandCursor() {
    for (const LessonTitle &t : lessons::lessonCatalogue())
        QVERIFY2(t.handCursor == (t.lesson != 29), qPrintable(QString::number(t.lesson)));
    QCOMPARE(title(29).label, 30);
    QCOMPARE(caption(title(29)), QString::fromUtf8("Döngüler"));
}

// The captions are Turkish text held as Windows-1254 by the original layout; a letter outside
// the eight the course uses beyond ASCII would be a typo (or broken UTF-8) in the table.
void TestLessonLogic::captionsUseOnlyTheCourseAlphabet() {
    const QString courseLetters = QString::fromUtf8("çğıİöÖşü");
    for (const LessonTitle &t : lessons::lessonCatalogue()) {
        const QString shown = caption(t);
        const QByteArray where = "lesson " + QByteArray::number(t.lesson);
        QVERIFY2(!shown.isEmpty() && shown.trimmed() == shown, where.constData());
        QVERIFY2(bytes(t.caption) == shown.toUtf8(), (where + ": not UTF-8").constData());
        for (const QChar c : shown) {
            QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || courseLetters.contains(c)),
                     (where + ": " + QString(c).toUtf8()).constData());
        }
    }
}

void TestLessonLogic::spotCaptions_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first") << 1 << QString::fromUtf8("PHP'ye Giriş");
    QTest::newRow("heading") << 49 << QString::fromUtf8("Nesneler");
    QTest::newRow("last") << 107 << QString::fromUtf8("PHP Kaynakları");
    QTest::newRow("published typo")
        << 48 << QString::fromUtf8("lişkili dizileri sıralama: asort() ve ksort()");
    QTest::newRow("inner quotes") << 57 << QString::fromUtf8("Dosya \"çıkartma\"");
    QTest::newRow("dotted capital")
        << 80 << QString::fromUtf8("Bir Dosya İşlemi Örneği: Konuk Defteri");
}

void TestLessonLogic::spotCaptions() {
    QFETCH(int, lesson);
    QFETCH(QString, caption);
    QCOMPARE(::caption(title(lesson)), caption);
}

QTEST_APPLESS_MAIN(TestLessonLogic)
#include "tst_lessonlogic.moc"
