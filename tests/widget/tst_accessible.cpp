#include "accessibility/accessibility.h"
#include "support/window.h"
#include "widgets/clicklabel.h"

#include <QAccessible>
#include <QPlainTextEdit>

using namespace support;

// What assistive technology gets from the window through Qt's accessibility interfaces, without
// a bus: the same interfaces AT-SPI serves. The end-to-end test over AT-SPI is tests/atspi.
class TestAccessible final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { accessibility::install(); }
    void init();
    void cleanup() { m_reader.reset(); }

    void controlsHaveTheirRolesAndNames_data();
    void controlsHaveTheirRolesAndNames();
    void pressOpensTheLessonAndNamesTheViewWithoutTakingTheFocus();
    void pressOnAMissingLessonReportsItAfterTheCallReturns();
    void picturesThatDoNothingHaveNoAction();
    void maximisingIsTurnedDown();

private:
    QAccessibleInterface *of(const char *name) {
        return QAccessible::queryAccessibleInterface(control(m_form, name));
    }

    std::unique_ptr<Reader> m_reader;
    TForm1 *m_form = nullptr;
};

void TestAccessible::init() {
    m_reader = std::make_unique<Reader>();
    m_reader->writeLesson(1, "PHP'ye Giri\xfe\r\nilk ders\r\n");
    showReader(*m_reader);
    m_form = m_reader->form.get();
}

void TestAccessible::controlsHaveTheirRolesAndNames_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("press");
    QTest::newRow("window") << QByteArray("Form1") << int(QAccessible::Window)
                            << u"Tolvarin Offline Javascript Dersler"_qs << false;
    QTest::newRow("first title") << QByteArray("Label2") << int(QAccessible::Button)
                                 << u"PHP'ye Giriş"_qs << true;
    QTest::newRow("credit line") << QByteArray("Label1") << int(QAccessible::Button)
                                 << u"Tolvarin Web Programlama Dersleri - www.tolvarin.com"_qs
                                 << true;
    QTest::newRow("CIKIŞ") << QByteArray("Label55") << int(QAccessible::Button) << u"CIKIŞ"_qs
                           << true;
    QTest::newRow("logo") << QByteArray("Image12") << int(QAccessible::Button) << u"Kurslar"_qs
                          << true;
    QTest::newRow("banner") << QByteArray("Image6") << int(QAccessible::Button) << u"İçindekiler"_qs
                            << true;
    QTest::newRow("section link") << QByteArray("Label60") << int(QAccessible::Link) << u"PHP"_qs
                                  << true;
    QTest::newRow("topic link") << QByteArray("Label64") << int(QAccessible::Link) << u"Dersler"_qs
                                << true;
    QTest::newRow("announcement") << QByteArray("Memo2") << int(QAccessible::EditableText)
                                  << u"Duyuru"_qs << false;
}

void TestAccessible::controlsHaveTheirRolesAndNames() {
    QFETCH(QByteArray, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, press);
    QAccessibleInterface *iface = control == "Form1" ? QAccessible::queryAccessibleInterface(m_form)
                                                     : of(control.constData());
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QCOMPARE(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             press);
    // What acts on a press is never reached from the keyboard.
    if (press)
        QVERIFY(!iface->state().focusable);
}

void TestAccessible::pressOpensTheLessonAndNamesTheViewWithoutTakingTheFocus() {
    QWidget *focusBefore = QApplication::focusWidget();
    of("Label2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(control(m_form, "Panel2")->isVisible());
    QAccessibleInterface *view = of("Memo1");
    QCOMPARE(view->text(QAccessible::Name), u"PHP'ye Giriş"_qs);
    QVERIFY(view->textInterface());
    QCOMPARE(view->textInterface()->text(0, view->textInterface()->characterCount()),
             u"PHP'ye Giriş\nilk ders\n"_qs);
    QCOMPARE(of("Panel2")->text(QAccessible::Name), u"PHP'ye Giriş"_qs);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
}

void TestAccessible::pressOnAMissingLessonReportsItAfterTheCallReturns() {
    // Lesson 2 is not in the course. The press returns at once, so the screen reader's call is
    // answered; the error box comes from the event loop afterwards, as after a click.
    bool inCall = true;
    bool boxInCall = false;
    QTimer guard; // were the box shown inside the call, it would wait there for an answer
    guard.setInterval(10);
    connect(&guard, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box && inCall) {
            boxInCall = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    guard.start();
    of("Label3")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    inCall = false;
    const BoxSeen seen = recordBoxes([] { QTest::qWait(100); });
    QVERIFY(!boxInCall);
    QCOMPARE(seen.count, 1);
    QVERIFY(control(m_form, "Panel1")->isVisible());
}

void TestAccessible::picturesThatDoNothingHaveNoAction() {
    for (const char *name : {"Image10", "Image11", "Image13"}) {
        QAccessibleInterface *iface = of(name);
        QCOMPARE(int(iface->role()), int(QAccessible::Graphic));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    }
}

void TestAccessible::maximisingIsTurnedDown() {
    const QSize before = m_form->size();
    m_form->setWindowState(Qt::WindowMaximized);
    QTest::qWait(50);
    QVERIFY(!m_form->isMaximized());
    QCOMPARE(m_form->size(), before);
}

PHPD_WIDGET_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
