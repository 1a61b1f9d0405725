// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/errorbox.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestErrorBox final : public QObject {
    Q_OBJECT
private slots:
    void fullStopAddedOnlyAboveDot_data();
    void fullStopAddedOnlyAboveDot();
};

void TestErrorBox::fullStopAddedOnlyAboveDot_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("open error") << u"Cannot open file dersler/5.txt"_s
                                << u"Cannot open file dersler/5.txt."_s;
    QTest::newRow("capacity") << u"Text exceeds memo capacity"_s
                              << u"Text exceeds memo capacity."_s;
    QTest::newRow("ends in dot") << u"Done."_s << u"Done."_s;
    QTest::newRow("ends below dot") << u"(a)"_s << u"(a)"_s;
    QTest::newRow("ends in digit") << u"Code 5"_s << u"Code 5."_s;
    QTest::newRow("ends in slash") << u"dir/"_s << u"dir/."_s;
    QTest::newRow("ends in dash") << u"a-"_s << u"a-"_s;
    QTest::newRow("non-ASCII last") << u"çıkış"_s << u"çıkış."_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestErrorBox::fullStopAddedOnlyAboveDot() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

QTEST_APPLESS_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
