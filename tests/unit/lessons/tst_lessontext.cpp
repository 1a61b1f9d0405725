// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The text on its way from the file's bytes to the view: the one-pass document form and the
// view's capacity.
#include "lessons/capacity.h"
#include "lessons/documenttext.h"
#include "lessons/windows1254.h"
#include "support/reference.h"

#include <QRandomGenerator>
#include <QTest>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Runs the one-pass conversion into a buffer of known size and returns what it wrote. The result
// never needs more than one unit per byte, because each byte decodes to one unit and a CR LF
// shrinks to a single separator.
std::u16string documentText(const QByteArray &bytes) {
    // The extra unit at the end is a sentinel: the converter may fill the first bytes.size()
    // units, but must leave this one as '#'. For empty input the sentinel is the whole buffer.
    std::vector<char16_t> out(std::size_t(bytes.size()) + 1, u'#');
    const std::size_t n = lessons::toDocumentText(bytes.toStdString(), out.data());
    if (out[std::size_t(bytes.size())] != u'#')
        qFatal("wrote past the room it was given");
    return {out.data(), n};
}

// The long way, as the view's text is specified: line breaks rewritten to CR LF, each byte
// decoded, each CR LF then one block separator.
std::u16string longWay(const QByteArray &bytes) {
    std::string text = bytes.toStdString();
    reference::rewriteLineBreaks(text);
    const std::u16string units = reference::decodeWindows1254(text);
    std::u16string form;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // After rewriteLineBreaks a CR always has its LF behind it, so a CR stands for the whole
        // break and the unit after it can be skipped unseen. "a\nb" becomes "a\r\nb" and then a,
        // U+2029, b.
        form += units[i] == u'\r' ? u'\u2029' : units[i];
        if (units[i] == u'\r')
            ++i;
    }
    return form;
}

// "|" stands for the block separator.
QString form(QString text) {
    return text.replace(u'|', QChar::ParagraphSeparator);
}

constexpr lessons::ViewCapacity Small{100, 3, 10, 4};

} // namespace

class TestLessonText final : public QObject {
    Q_OBJECT
private slots:
    void documentTextIsTheLongWay_data();
    void documentTextIsTheLongWay();
    void documentTextOfRandomTexts();
    void comparingPieceByPiece_data();
    void comparingPieceByPiece();
    void capacity_data();
    void capacity();
    void capacityInBytesIsReachedNotPassed();
};

void TestLessonText::documentTextIsTheLongWay_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("every kind of break")
        << QByteArray("a\r\nb\nc\rd\n\re\r\r\nf") << form(u"a|b|c|d||e||f"_s);
    QTest::newRow("Turkish letters")
        << QByteArray("\xd0\xdd\xde\xf0\xfd\xfe\xe7\xf6\xfc") << u"ĞİŞğışçöü"_s;
    QTest::newRow("C1 block") << QByteArray("\x80\x81\x8a\x9f") << u"€\u0081Š\u0178"_s;
    // Sixteen-byte blocks: breaks at their edges, a CR LF split across two of them, the
    // letters and the C1 bytes inside and at the ends.
    QTest::newRow("CR LF across a block edge")
        << QByteArray(15, 'x') + "\r\n" + QByteArray(15, 'y')
        << form(QString(15, u'x') + u'|' + QString(15, u'y'));
    QTest::newRow("break last in a block") << QByteArray(15, 'x') + "\n" + QByteArray(16, '\xfd')
                                           << form(QString(15, u'x') + u'|' + QString(16, u'ı'));
    QTest::newRow("C1 after a break in the same block")
        << QByteArray("abc\n") + QByteArray(12, '\x80') + "z"
        << form(u"abc|"_s + QString(12, u'€') + u'z');
    QTest::newRow("break then letters to the end")
        << QByteArray(40, '\xde') + "\r" << form(QString(40, u'Ş') + u'|');
}

// The literal pins the result, and the long way must agree with the converter. These rows
// therefore also vouch for the reference code that the random texts depend on.
void TestLessonText::documentTextIsTheLongWay() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const std::u16string form = documentText(bytes);
    QCOMPARE(QString::fromStdU16String(form), expected);
    QVERIFY(form == longWay(bytes));
}

void TestLessonText::documentTextOfRandomTexts() {
    // Bytes drawn mostly from the ones the fast path treats specially.
    const char alphabet[] = "ab \r\n\r\n\xd0\xdd\xfd\xfe\x80\x9f\xe7\x00";
    QRandomGenerator random(20261222);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(random.bounded(1, 200), '\0');
        for (char &c : bytes)
            c = alphabet[random.bounded(int(sizeof alphabet) - 1)];
        if (documentText(bytes) != longWay(bytes))
            QFAIL(qPrintable(u"differs for %1"_s.arg(QString::fromLatin1(bytes.toHex()))));
    }
}

void TestLessonText::comparingPieceByPiece_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("equal");
    // Pieces are 2048 bytes: texts around that size, with a CR LF across the edge.
    const QByteArray edge = QByteArray(2047, 'a') + "\r\n" + QByteArray(10, 'b');
    const QString edgeText = form(QString(2047, u'a') + u'|' + QString(10, u'b'));
    QTest::newRow("empty") << QByteArray() << QString() << true;
    QTest::newRow("CR LF across a piece edge") << edge << edgeText << true;
    QTest::newRow("CR at a piece edge, LF alone after it")
        << QByteArray(2047, 'a') + "\r" + "\n"
        << form(QString(2047, u'a') + u'|') << true;
    QTest::newRow("one unit differs at the end")
        << edge << edgeText.left(edgeText.size() - 1) + u'c' << false;
    QTest::newRow("text longer") << edge << edgeText + u'b' << false;
    QTest::newRow("text shorter") << edge << edgeText.left(edgeText.size() - 1) << false;
    QTest::newRow("lone CR is not CR LF") << QByteArray("a\rb") << form(u"a|b"_s) << true;
    QTest::newRow("two breaks are not one") << QByteArray("a\n\rb") << form(u"a|b"_s) << false;
    QTest::newRow("a NUL is part of the text") << QByteArray("a\0b", 3) << u"a"_s << false;
}

void TestLessonText::comparingPieceByPiece() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, equal);
    // QChar has the size and layout of char16_t. The view only borrows from text, which must stay
    // alive and unchanged until the comparison is done.
    const std::u16string_view view(reinterpret_cast<const char16_t *>(text.constData()),
                                   std::size_t(text.size()));
    QCOMPARE(lessons::documentTextEquals(bytes.toStdString(), view), equal);
}

void TestLessonText::capacity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    // Limits: 100 bytes, 3 lines, lines of 10 bytes, runs of 4.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc") << true;
    QTest::newRow("four lines") << QByteArray("a\r\nb\r\nc\r\nd") << false;
    // Two breaks make three lines, the last one empty, which is exactly the limit.
    QTest::newRow("a trailing break opens a line") << QByteArray("a\nb\n") << true;
    QTest::newRow("two trailing breaks open two") << QByteArray("a\nb\n\n") << false;
    QTest::newRow("CR LF is one break") << QByteArray("a\r\n\r\nb") << true;
    // LF, CR and the last LF are three breaks and so four lines.
    QTest::newRow("LF CR is two") << QByteArray("a\n\rb\n") << false;
    QTest::newRow("lone CRs count") << QByteArray("\r\r\r") << false;
    // The blanks count towards the ten bytes, the trailing one included.
    QTest::newRow("line of ten") << QByteArray("abcd efgh ") << true;
    QTest::newRow("line of eleven") << QByteArray("abcd efgh i") << false;
    // The last line has no break to end it, so its length must also be checked at the end of the
    // text.
    QTest::newRow("last line of eleven") << QByteArray("a\nabcd efgh i") << false;
    QTest::newRow("run of four") << QByteArray("abcd\tefgh") << true;
    QTest::newRow("run of five") << QByteArray("ab abcde") << false;
    QTest::newRow("a break ends a run") << QByteArray("abcd\rabcd") << true;
    // Eleven bytes in all, but five on each line: the count starts again after a break.
    QTest::newRow("a break keeps its line short") << QByteArray("abc d\nabc d") << true;
    QTest::newRow("over the bytes") << QByteArray("ab ").repeated(34) << false;
    QTest::newRow("after a NUL nothing counts")
        << "ab" + QByteArray(1, '\0') + QByteArray("\n\n\n\nlonglonglong") << true;
    // The run of five comes before the NUL, so stopping there must not skip the check of what was
    // already counted.
    QTest::newRow("up to a NUL everything does") << "abcde" + QByteArray(1, '\0') << false;
}

void TestLessonText::capacity() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    QCOMPARE(lessons::fitsView(bytes.toStdString(), Small), fits);
}

void TestLessonText::capacityInBytesIsReachedNotPassed() {
    // With lines and runs to spare, the bytes alone decide: as many as the view takes open.
    constexpr lessons::ViewCapacity bytesOnly{100, 100, 100, 4};
    const std::string words = QByteArray("abc ").repeated(25).toStdString();
    QVERIFY(lessons::fitsView(words, bytesOnly));
    QVERIFY(!lessons::fitsView(words + "a", bytesOnly));
}

QTEST_APPLESS_MAIN(TestLessonText)
#include "tst_lessontext.moc"
