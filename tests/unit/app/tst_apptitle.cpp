// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/apptitle.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAppTitle final : public QObject {
    Q_OBJECT
private slots:
    void titleFromExecutableName_data();
    void titleFromExecutableName();
};

void TestAppTitle::titleFromExecutableName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("several dots, upper case") << u"LESSONS.V2.EXE"_s << u"Lessons"_s;
    QTest::newRow("space kept") << u"My Reader.exe"_s << u"My reader"_s;
    QTest::newRow("no dot, first left as it is") << u"php-dersleri"_s << u"php-dersleri"_s;
    QTest::newRow("folder dropped") << u"/usr/local/bin/Php-Dersleri"_s << u"Php-dersleri"_s;
    QTest::newRow("dots in folder ignored") << u"/opt/v1.2/READER"_s << u"Reader"_s;
    QTest::newRow("leading dot: empty") << u".hidden"_s << QString();
    QTest::newRow("non-ASCII letters") << u"ÖĞRETMEN.EXE"_s << u"Öğretmen"_s;
    QTest::newRow("first outside the BMP") << u"\U0001D400BC"_s << u"\U0001D400bc"_s;
}

void TestAppTitle::titleFromExecutableName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

QTEST_APPLESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
