// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "links/linktable.h"
#include "links/siteurl.h"

#include <QTest>
#include <QUrl>

#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Returns the first label with this control name, or null, so callers verify the pointer before
// using it. The pointer is used after the loop has ended, so linkLabels() must refer to lasting
// storage and not return a temporary container.
const links::LinkLabel *findLabel(const QByteArray &control) {
    for (const links::LinkLabel &label : links::linkLabels()) {
        if (QByteArrayView(label.control.data(), qsizetype(label.control.size())) == control)
            return &label;
    }
    return nullptr;
}

// Takes the length from the view, so the text needs no terminator, and copies it, so the result
// doesn't depend on the table.
QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// split keeps empty pieces, so blank lines count and a line feed at the very end would add one
// more, empty line.
QList<QByteArray> announcementLines() {
    return bytes(links::announcementText()).split('\n');
}

} // namespace

class TestLinkTable final : public QObject {
    Q_OBJECT
private slots:
    void addressIsSiteBaseUrlAndTail_data();
    void addressIsSiteBaseUrlAndTail();
    void urlKeepsAddressByteForByte_data();
    void urlKeepsAddressByteForByte();
    void siteBaseUrlIsABareOrigin();
    void labelsHaveUniqueNamesAndTitlesComeFirst();
    void topicsRunTopToBottomWithoutExamplesInLowerRows();
    void bulletsSitBesideTheirTitles();
    void announcementKeepsItsLines_data();
    void announcementKeepsItsLines();
    void announcementIsTwelveLinesOfUtf8();
};

// The addresses are the contract with the web site, so they are written out here independently
// of the table they are built from.
void TestLinkTable::addressIsSiteBaseUrlAndTail_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("tail");
    // The control name is also the row's name, so a failure says which label is wrong. The values
    // must be streamed in the order in which the columns were added.
    const auto row = [](const char *control, const char *caption, const char *tail) {
        QTest::newRow(control) << QByteArray(control) << QString::fromUtf8(caption)
                               << QByteArray(tail);
    };
    // A title's tail has only the section, a topic adds "&konu=", and an offline link goes to
    // /indir.asp with a number. The test tells titles from topics by these forms, so a new form of
    // tail would need its condition changed too.
    row("Label56", "ASP", "/default.asp?bolum=asp");
    row("Label64", "Dersler", "/default.asp?bolum=asp&konu=dersler");
    row("Label65", "Örnekler", "/default.asp?bolum=asp&konu=ornekler");
    row("Label66", "Kitaplar", "/default.asp?bolum=asp&konu=kitaplar");
    row("Label67", "Offline Dersler", "/indir.asp?cat=454");
    row("Label59", "HTML", "/default.asp?bolum=html");
    row("Label68", "Dersler", "/default.asp?bolum=html&konu=dersler");
    row("Label69", "Örnekler", "/default.asp?bolum=html&konu=ornekler");
    row("Label70", "Kitaplar", "/default.asp?bolum=html&konu=kitaplar");
    row("Label71", "Offline Dersler", "/indir.asp?cat=754");
    row("JAVASCRIPT", "JAVASCRIPT", "/default.asp?bolum=javascript");
    row("Label72", "Dersler", "/default.asp?bolum=javascript&konu=dersler");
    row("Label73", "Örnekler", "/default.asp?bolum=javascript&konu=ornekler");
    row("Label74", "Kitaplar", "/default.asp?bolum=javascript&konu=kitaplar");
    row("Label75", "Offline Dersler", "/indir.asp?cat=654");
    row("FLASH", "FLASH", "/default.asp?bolum=flash");
    row("Label88", "Dersler", "/default.asp?bolum=flash&konu=dersler");
    row("Label89", "Örnekler", "/default.asp?bolum=flash&konu=ornekler");
    row("Label90", "Kitaplar", "/default.asp?bolum=flash&konu=kitaplar");
    row("Label91", "Offline Dersler", "/indir.asp?cat=554");
    row("Label60", "PHP", "/default.asp?bolum=php");
    row("Label92", "Dersler", "/default.asp?bolum=php&konu=dersler");
    row("Label93", "Örnekler", "/default.asp?bolum=php&konu=ornekler");
    row("Label94", "Kitaplar", "/default.asp?bolum=php&konu=kitaplar");
    row("Label95", "Offline Dersler", "/indir.asp?cat=854");
    row("Label62", "CGI-PERL", "/default.asp?bolum=cgi");
    row("Label96", "Dersler", "/default.asp?bolum=cgi&konu=dersler");
    row("Label97", "Örnekler", "/default.asp?bolum=cgi&konu=ornekler");
    row("Label98", "Kitaplar", "/default.asp?bolum=cgi&konu=kitaplar");
    row("Label99", "Offline Dersler", "/indir.asp?cat=954");
    // From here on a section has four labels instead of five, as it has no examples link. Six
    // sections of five and four of four make the 46 labels that
    // labelsHaveUniqueNamesAndTitlesComeFirst expects.
    row("Label57", "Ms ACCESS", "/default.asp?bolum=access");
    row("Label76", "Dersler", "/default.asp?bolum=access&konu=dersler");
    row("Label77", "Kitaplar", "/default.asp?bolum=access&konu=kitaplar");
    row("Label78", "Offline Dersler", "/indir.asp?cat=1054");
    row("Label61", "Ms WORD", "/default.asp?bolum=word");
    row("Label79", "Dersler", "/default.asp?bolum=word&konu=dersler");
    row("Label80", "Kitaplar", "/default.asp?bolum=word&konu=kitaplar");
    row("Label81", "Offline Dersler", "/indir.asp?cat=1154");
    row("Label63", "Ms EXCEL", "/default.asp?bolum=excel");
    row("Label82", "Dersler", "/default.asp?bolum=excel&konu=dersler");
    row("Label83", "Kitaplar", "/default.asp?bolum=excel&konu=kitaplar");
    row("Label84", "Offline Dersler", "/indir.asp?cat=1254");
    row("Label58", "Ms POWERPOINT", "/default.asp?bolum=powerpoint");
    row("Label85", "Dersler", "/default.asp?bolum=powerpoint&konu=dersler");
    row("Label86", "Kitaplar", "/default.asp?bolum=powerpoint&konu=kitaplar");
    row("Label87", "Offline Dersler", "/indir.asp?cat=1354");
}

void TestLinkTable::addressIsSiteBaseUrlAndTail() {
    QFETCH(QByteArray, control);
    QFETCH(QString, caption);
    QFETCH(QByteArray, tail);
    const links::LinkLabel *label = findLabel(control);
    QVERIFY(label);
    QCOMPARE(QString::fromUtf8(bytes(label->caption)), caption);
    // The whole address is compared, so a doubled or missing slash between base and tail fails
    // here.
    QCOMPARE(QByteArray::fromStdString(label->address), bytes(links::SiteBaseUrl) + tail);
    // A title opens the section's home page and is the only kind without a topic.
    QCOMPARE(label->isTitle, !tail.contains("&konu=") && !tail.startsWith("/indir.asp"));
}

// Borrows the rows of the address test, so a label added there is checked here as well. The
// caption and tail columns stay unused.
void TestLinkTable::urlKeepsAddressByteForByte_data() {
    addressIsSiteBaseUrlAndTail_data();
}

// OpenLink goes through QUrl; anything it re-encodes or normalises would reach the browser changed.
void TestLinkTable::urlKeepsAddressByteForByte() {
    QFETCH(QByteArray, control);
    const links::LinkLabel *label = findLabel(control);
    QVERIFY(label);
    const QByteArray address = QByteArray::fromStdString(label->address);
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"http"_s);
    QCOMPARE(url.toEncoded(), address);
}

void TestLinkTable::siteBaseUrlIsABareOrigin() {
    const QByteArray base = bytes(links::SiteBaseUrl);
    QVERIFY(base.startsWith("http://"));
    const QByteArray host = base.mid(7);
    QVERIFY(!host.isEmpty());
    // Each tail brings its own leading slash. A base ending in one would give "//default.asp", and
    // a '?' or '#' in it would turn the path into part of a query or fragment.
    QVERIFY2(!host.contains('/') && !host.contains('?') && !host.contains('#'), base.constData());
    for (const links::LinkLabel &label : links::linkLabels()) {
        const QByteArray address = QByteArray::fromStdString(label.address);
        QVERIFY2(address.startsWith(base + '/'), address.constData());
    }
}

void TestLinkTable::labelsHaveUniqueNamesAndTitlesComeFirst() {
    const auto labels = links::linkLabels();
    QCOMPARE(labels.size(), std::size_t{46});
    // The set holds views into the table and copies no names. insert reports false in second when
    // the name is already there.
    std::set<std::string_view> names;
    for (const links::LinkLabel &label : labels)
        QVERIFY2(names.insert(label.control).second, label.control.data());

    // Creation order decides stacking: every topic link must come after every title, so the
    // "Dersler" links of the first row lie on top of the title boxes that reach into them.
    const auto sections = links::sections();
    QCOMPARE(sections.size(), std::size_t{10});
    // Exactly the first ten labels must be titles, in the order of the sections.
    // bulletsSitBesideTheirTitles relies on this when it uses one index for all three lists.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i].isTitle, i < sections.size());
        if (i < sections.size())
            QCOMPARE(labels[i].control, sections[i].titleControl);
    }
}

void TestLinkTable::topicsRunTopToBottomWithoutExamplesInLowerRows() {
    using links::TopicKind;
    for (const links::Section &section : links::sections()) {
        const auto topics = section.topics();
        // Sections in rows up to 2 have four topics, and those in later rows lack Ornekler and
        // have three.
        const bool upperRow = section.row <= 2;
        QVERIFY2(topics.size() == (upperRow ? 4u : 3u), section.title.data());
        std::vector<TopicKind> kinds;
        for (std::size_t i = 0; i < topics.size(); ++i) {
            kinds.push_back(topics[i].kind);
            // Strictly greater, so two topics can't share a top. The first topic has none before
            // it and is compared only with the title below.
            if (i > 0)
                QVERIFY2(topics[i].top > topics[i - 1].top, topics[i].control.data());
            QVERIFY2(topics[i].top > section.titleTop, topics[i].control.data());
        }
        // Comparing whole lists checks the order as well as the set: the right kinds in a
        // different order would fail.
        const std::vector<TopicKind> expected =
            upperRow
                ? std::vector{TopicKind::Dersler, TopicKind::Ornekler, TopicKind::Kitaplar,
                              TopicKind::OfflineDersler}
                : std::vector{TopicKind::Dersler, TopicKind::Kitaplar, TopicKind::OfflineDersler};
        QVERIFY2(kinds == expected, section.title.data());
    }
}

void TestLinkTable::bulletsSitBesideTheirTitles() {
    const auto bullets = links::bullets();
    const auto labels = links::linkLabels();
    const auto sections = links::sections();
    // Equal sizes keep the shared index below within the sections as well as the bullets.
    QCOMPARE(bullets.size(), sections.size());
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        QCOMPARE(bullets[i].control, sections[i].bulletControl);
        QCOMPARE(labels[i].control, sections[i].titleControl);
        // A bullet stands 14 to the left of its title and 2 lower: a title at left 100, top 50
        // needs its bullet at 86, 52. Moving a title in the table means moving its bullet too.
        QCOMPARE(bullets[i].left, labels[i].left - 14);
        QCOMPARE(bullets[i].top, labels[i].top + 2);
    }
}

void TestLinkTable::announcementKeepsItsLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("ending"); // "space", "text" or "empty"
    const char *endings[] = {"space", "space", "space", "space", "space", "space",
                             "text",  "empty", "empty", "space", "space", "text"};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("line %d", i + 1) << i << QByteArray(endings[i]);
}

void TestLinkTable::announcementKeepsItsLines() {
    QFETCH(int, line);
    QFETCH(QByteArray, ending);
    const QList<QByteArray> lines = announcementLines();
    // Guards the index below: if the announcement loses a line, the last rows fail here instead of
    // reading past the list.
    QVERIFY(line < lines.size());
    const QByteArray &text = lines[line];
    if (ending == "empty") {
        QVERIFY2(text.isEmpty(), text.constData());
    } else {
        // More than one byte is needed, so a line holding just a blank can't pass as one that ends
        // in a space.
        QVERIFY(text.size() > 1);
        // Works both ways: a "space" line must end in a blank and a "text" line must not. The next
        // check then limits the blanks at the end to one.
        QCOMPARE(text.endsWith(' '), ending == "space");
        QVERIFY2(!text.endsWith("  "), text.constData());
    }
}

void TestLinkTable::announcementIsTwelveLinesOfUtf8() {
    const QByteArray text = bytes(links::announcementText());
    QCOMPARE(announcementLines().size(), 12);
    QVERIFY(!text.contains('\r'));
    const QString decoded = QString::fromUtf8(text);
    QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
    QVERIFY(decoded.startsWith(u"Çok yakında"_s));
    QVERIFY(decoded.endsWith(u"alabilirsiniz."_s));
}

// This main creates no application object, which is enough here because the tests only read tables
// and strings and need no event loop.
QTEST_APPLESS_MAIN(TestLinkTable)
#include "tst_linktable.moc"
