// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/linepitchlayout.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Short lines, an empty one, and a paragraph that wraps at the view's width.
const QString Text = u"Birinci satır\n\nÜçüncü\n"_s + u"kelime "_s.repeated(30) + u"\nSon"_s;

// A plain text view of the lesson view's font, laid out by Qt's own layout or at a pitch.
std::unique_ptr<QPlainTextEdit> view(int pitch = 0) {
    auto edit = std::make_unique<QPlainTextEdit>();
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferFullHinting);
    edit->setFont(font);
    if (pitch > 0)
        edit->document()->setDocumentLayout(new LinePitchLayout(edit->document(), pitch));
    edit->setPlainText(Text);
    edit->resize(220, 400);
    edit->show();
    [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(edit.get());
    return edit;
}

QPlainTextDocumentLayout *layoutOf(const QPlainTextEdit &edit) {
    return static_cast<QPlainTextDocumentLayout *>(edit.document()->documentLayout());
}

// The height Qt gives a line of the font, read from its own layout of the text.
qreal ownLineHeight() {
    const auto edit = view();
    const QTextBlock first = edit->document()->begin();
    layoutOf(*edit)->blockBoundingRect(first);
    return first.layout()->lineAt(0).height();
}

} // namespace

// The lesson view's lines follow one another at the layout's pitch, whatever height the font
// engine gives a line; a line taller than the pitch keeps its own height.
class TestLinePitchLayout final : public QObject {
    Q_OBJECT
private slots:
    void atTheFontsOwnHeightTheLayoutIsQts();
    void linesFollowAtThePitchOrTheirOwnHeight_data();
    void linesFollowAtThePitchOrTheirOwnHeight();
};

void TestLinePitchLayout::atTheFontsOwnHeightTheLayoutIsQts() {
    // Where the pitch is the font's own line height, every block is where Qt's own layout puts
    // it and as tall, the document's margin below the last one included.
    const qreal own = ownLineHeight();
    QVERIFY(own > 0);
    const auto expected = view();
    const auto pitched = view(qRound(own));
    QTextBlock e = expected->document()->begin();
    for (QTextBlock b = pitched->document()->begin(); b.isValid(); b = b.next(), e = e.next())
        QCOMPARE(layoutOf(*pitched)->blockBoundingRect(b),
                 layoutOf(*expected)->blockBoundingRect(e));
    QVERIFY(pitched->document()->findBlockByNumber(3).layout()->lineCount() > 1);
}

void TestLinePitchLayout::linesFollowAtThePitchOrTheirOwnHeight_data() {
    QTest::addColumn<int>("extra");
    QTest::newRow("a pitch above the font's height (Qt 6.8 rounds the font down)") << 3;
    QTest::newRow("a pitch below it (a line of a taller fallback font)") << -4;
}

void TestLinePitchLayout::linesFollowAtThePitchOrTheirOwnHeight() {
    QFETCH(int, extra);
    const qreal own = ownLineHeight();
    const int pitch = qRound(own) + extra;
    const qreal step = std::max<qreal>(pitch, own);
    const auto edit = view(pitch);
    const QTextDocument *doc = edit->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layoutOf(*edit)->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        const qreal first = lines->lineAt(0).y();
        for (int i = 0; i < lines->lineCount(); ++i)
            QCOMPARE(lines->lineAt(i).y(), first + i * step);
        const qreal margin = block.next().isValid() ? 0 : doc->documentMargin();
        QCOMPARE(rect.height(), first + lines->lineCount() * step + margin);
    }
}

QTEST_MAIN(TestLinePitchLayout)
#include "tst_linepitchlayout.moc"
