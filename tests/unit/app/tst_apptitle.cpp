#include "app/apptitle.h"
#include "widgets/errorbox.h"

#include <QTest>

class TestAppTitle final : public QObject {
    Q_OBJECT
private slots:
    void titleFromExecutableName_data();
    void titleFromExecutableName();
    void fullStopAddedOnlyAboveDot_data();
    void fullStopAddedOnlyAboveDot();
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

void TestAppTitle::fullStopAddedOnlyAboveDot_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("open error") << u"Cannot open file dersler/5.txt"_qs
                                << u"Cannot open file dersler/5.txt."_qs;
    QTest::newRow("capacity") << u"Text exceeds memo capacity"_qs
                              << u"Text exceeds memo capacity."_qs;
    QTest::newRow("ends in dot") << u"Done."_qs << u"Done."_qs;
    QTest::newRow("ends below dot") << u"(a)"_qs << u"(a)"_qs;
    QTest::newRow("ends in digit") << u"Code 5"_qs << u"Code 5."_qs;
    QTest::newRow("ends in slash") << u"dir/"_qs << u"dir/."_qs;
    QTest::newRow("ends in dash") << u"a-"_qs << u"a-"_qs;
    QTest::newRow("non-ASCII last") << u"çıkış"_qs << u"çıkış."_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TestAppTitle::fullStopAddedOnlyAboveDot() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

QTEST_APPLESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
