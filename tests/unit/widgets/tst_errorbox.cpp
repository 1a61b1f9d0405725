#include "widgets/errorbox.h"

#include <QTest>

class TestErrorBox final : public QObject {
    Q_OBJECT
private slots:
    void fullStopAddedOnlyAboveDot_data();
    void fullStopAddedOnlyAboveDot();
};

void TestErrorBox::fullStopAddedOnlyAboveDot_data() {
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

void TestErrorBox::fullStopAddedOnlyAboveDot() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

QTEST_APPLESS_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
