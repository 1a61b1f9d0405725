// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "support/window.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

using namespace support;

// Presses a screen reader asks for arrive over the bus one after another, faster than the event
// loop turns: each is carried out later, as a click, and the page may have changed by then.
class TestQueuedPress final : public ReaderTest {
    Q_OBJECT
private slots:
    void initTestCase() { accessibility::install(); }
    void init();
    void cleanup() { closeReader(); }

    void aPressQueuedBehindAPageChangeDoesNothing_data();
    void aPressQueuedBehindAPageChangeDoesNothing();
    void aPressOnAControlHiddenWhenAskedDoesNothing();
};

void TestQueuedPress::init() {
    openReader({{1, "PHP'ye Giri\xfe\r\nilk ders\r\n"}});
}

void TestQueuedPress::aPressQueuedBehindAPageChangeDoesNothing_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("page");
    // The logo leaves the contents page: the title pressed after it is gone from the screen by
    // the time its click comes.
    QTest::newRow("logo, then a title")
        << QByteArray("Image12") << QByteArray("Label2") << u"Panel3"_s;
    QTest::newRow("credit line, then a title")
        << QByteArray("Label1") << QByteArray("Label2") << u"Panel3"_s;
    // Both still on the screen when clicked: both act, in order.
    QTest::newRow("title, then the contents command")
        << QByteArray("Label2") << QByteArray("Label54") << u"Panel1"_s;
}

void TestQueuedPress::aPressQueuedBehindAPageChangeDoesNothing() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, page);
    QVERIFY(control(m_form, "Panel1")->isVisible());
    press(first.constData());
    press(second.constData());
    // Nothing has happened yet: each press is a click to come.
    QCOMPARE(visiblePages(), QStringList{u"Panel1"_s});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(visiblePages(), QStringList{page});
}

void TestQueuedPress::aPressOnAControlHiddenWhenAskedDoesNothing() {
    // The banner leads back to the contents page, but the title pressed right after it was not
    // on the screen when the reader asked: nobody could have clicked it, whatever the page is
    // by the time its turn would come.
    m_form->ShowPage(control(m_form, "Panel3"));
    press("Image6");
    press("Label2");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(visiblePages(), QStringList{u"Panel1"_s});
}

PHPD_WIDGET_TEST_MAIN(TestQueuedPress)
#include "tst_queuedpress.moc"
