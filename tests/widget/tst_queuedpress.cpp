#include "accessibility/accessibility.h"
#include "support/window.h"

#include <QAccessible>

using namespace support;

// Presses a screen reader asks for arrive over the bus one after another, faster than the event
// loop turns: each is carried out later, as a click, and the page may have changed by then.
class TestQueuedPress final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { accessibility::install(); }
    void init();
    void cleanup() { m_reader.reset(); }

    void aPressQueuedBehindAPageChangeDoesNothing_data();
    void aPressQueuedBehindAPageChangeDoesNothing();

private:
    void press(const char *name) {
        QAccessible::queryAccessibleInterface(control(m_form, name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
    QStringList visiblePages() const {
        QStringList visible;
        for (const char *page : {"Panel1", "Panel2", "Panel3"})
            if (control(m_form, page)->isVisible())
                visible << QString::fromLatin1(page);
        return visible;
    }

    std::unique_ptr<Reader> m_reader;
    TForm1 *m_form = nullptr;
};

void TestQueuedPress::init() {
    m_reader = std::make_unique<Reader>();
    m_reader->writeLesson(1, "PHP'ye Giri\xfe\r\nilk ders\r\n");
    showReader(*m_reader);
    m_form = m_reader->form.get();
}

void TestQueuedPress::aPressQueuedBehindAPageChangeDoesNothing_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("page");
    // The logo leaves the contents page: the title pressed after it is gone from the screen by
    // the time its click comes.
    QTest::newRow("logo, then a title")
        << QByteArray("Image12") << QByteArray("Label2") << u"Panel3"_qs;
    QTest::newRow("credit line, then a title")
        << QByteArray("Label1") << QByteArray("Label2") << u"Panel3"_qs;
    // Both still on the screen when clicked: both act, in order.
    QTest::newRow("title, then the contents command")
        << QByteArray("Label2") << QByteArray("Label54") << u"Panel1"_qs;
}

void TestQueuedPress::aPressQueuedBehindAPageChangeDoesNothing() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, page);
    QVERIFY(control(m_form, "Panel1")->isVisible());
    press(first.constData());
    press(second.constData());
    // Nothing has happened yet: each press is a click to come.
    QCOMPARE(visiblePages(), QStringList{u"Panel1"_qs});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(visiblePages(), QStringList{page});
}

PHPD_WIDGET_TEST_MAIN(TestQueuedPress)
#include "tst_queuedpress.moc"
