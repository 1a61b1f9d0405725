#include "app/apptitle.h"

#include <QTest>

class TestAppTitle final : public QObject {
    Q_OBJECT
private slots:
    void titleFromExecutableName_data();
    void titleFromExecutableName();
};

void TestAppTitle::titleFromExecutableName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("several dots, upper case") << u"LESSONS.V2.EXE"_qs << u"Lessons"_qs;
    QTest::newRow("space kept") << u"My Reader.exe"_qs << u"My reader"_qs;
    QTest::newRow("no dot, first left as it is") << u"php-dersleri"_qs << u"php-dersleri"_qs;
    QTest::newRow("folder dropped") << u"/usr/local/bin/Php-Dersleri"_qs << u"Php-dersleri"_qs;
    QTest::newRow("dots in folder ignored") << u"/opt/v1.2/READER"_qs << u"Reader"_qs;
    QTest::newRow("leading dot: empty") << u".hidden"_qs << QString();
    QTest::newRow("non-ASCII letters") << u"ÖĞRETMEN.EXE"_qs << u"Öğretmen"_qs;
    QTest::newRow("first outside the BMP") << u"\U0001D400BC"_qs << u"\U0001D400bc"_qs;
}

void TestAppTitle::titleFromExecutableName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

QTEST_APPLESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
