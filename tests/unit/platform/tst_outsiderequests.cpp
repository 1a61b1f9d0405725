// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/outerplacement.h"
#include "platform/outsiderequests.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What a window of one size says to what is asked from outside: maximise and full screen, other
// sizes, and the frames a manager announces while it has the window enlarged.
// A window in its frame learns where it is from the manager.
constexpr auto byManager = OuterPlacement::Teller::Manager;

class TestOutsideRequests final : public QObject {
    Q_OBJECT
private slots:
    // A step is "enlarged MS", "normal MS" (the state the window is found in, at a time in ms);
    // the expected column says whether the window asks for its normal state back.
    void stateIsRefusedOnceThenLeftToAManagerThatInsists_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("refusals");
        QTest::newRow("asked once: refused")
            << QStringList{u"enlarged 0"_s, u"normal 2"_s} << u"yn"_s;
        // cage asks again at once after every refusal: the second time it gets its way, and
        // no third request follows, whatever the compositor does after.
        QTest::newRow("asked again at once: let be")
            << QStringList{u"enlarged 0"_s, u"normal 1"_s, u"enlarged 3"_s, u"enlarged 5"_s}
            << u"ynnn"_s;
        QTest::newRow("asked again by the user, later: refused again")
            << QStringList{u"enlarged 0"_s, u"normal 1"_s, u"enlarged 5000"_s} << u"yny"_s;
        QTest::newRow("just under the limit, and at it")
            << QStringList{u"enlarged 100"_s, u"enlarged 1099"_s, u"enlarged 1100"_s} << u"yny"_s;
        QTest::newRow("never enlarged: nothing to refuse")
            << QStringList{u"normal 0"_s, u"normal 10"_s} << u"nn"_s;
    }
    void stateIsRefusedOnceThenLeftToAManagerThatInsists() {
        QFETCH(QStringList, steps);
        QFETCH(QString, refusals);
        StateRefusal refusal;
        QString got;
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            got += refusal.refuse(words[0] == u"enlarged", words[1].toLongLong()) ? u'y' : u'n';
        }
        QCOMPARE(got, refusals);
    }

    void sizeIsAskedBackOncePerSizeGiven() {
        const QSize own(790, 571);
        SizeRefusal refusal;
        QCOMPARE(refusal.given(own, own), std::nullopt);
        // icewm's 900 x 700 from outside: asked back once.
        QCOMPARE(refusal.given({900, 700}, own), own);
        // A manager that gives the same size again insists: the window takes it, and stays
        // quiet however often it comes.
        QCOMPARE(refusal.given({900, 700}, own), std::nullopt);
        QCOMPARE(refusal.given({900, 700}, own), std::nullopt);
        // Another size is another change from outside.
        QCOMPARE(refusal.given({1000, 700}, own), own);
        // Given its own size back, the next change is asked back again, even the same one.
        QCOMPARE(refusal.given(own, own), std::nullopt);
        QCOMPARE(refusal.given({1000, 700}, own), own);
    }

    void framesWhileEnlargedAreTheManagersAndThePlaceIsTakenAgainAfter() {
        // xfwm4 with a window full screen: the frame is 0, 0, 0, 0 and the client fills the
        // screen; left again, the frame comes back as it was and the client where xfwm4 keeps
        // it, which is not where the window put it.
        OuterPlacement placement({0, 0, 800, 600});
        QCOMPARE(placement.frameKnown({5, 29, 5, 5}, 1.0), QRect(5, 29, 790, 566));
        placement.reparented(true);
        placement.moved({5, 29}, byManager);
        placement.enlarged(true);
        placement.moved({0, 0}, byManager);
        QCOMPARE(placement.frameKnown({0, 0, 0, 0}, 1.0), std::nullopt);
        QCOMPARE(placement.missed({0, 0, 1024, 768}), std::nullopt);
        placement.enlarged(false);
        placement.moved({0, 29}, byManager);
        // The same frame as before places the window again, and no move was the user's.
        QCOMPARE(placement.frameKnown({5, 29, 5, 5}, 1.0), QRect(5, 29, 790, 566));
        QVERIFY(!placement.movedByUser());
        QCOMPARE(placement.missed({0, 29, 790, 566}), QRect(5, 29, 790, 566));
        placement.moved({5, 29}, byManager);
        // And once there, the same frame again leaves it alone.
        QCOMPARE(placement.frameKnown({5, 29, 5, 5}, 1.0), std::nullopt);
    }

    void aWindowTheUserMovedStaysWhereTheManagerGivesItBack() {
        OuterPlacement placement({0, 0, 800, 600});
        QVERIFY(placement.frameKnown({5, 29, 5, 5}, 1.0));
        placement.reparented(true);
        placement.moved({5, 29}, byManager);
        placement.moved({205, 129}, byManager);
        QCOMPARE(placement.frameKnown({5, 29, 5, 5}, 1.0), std::nullopt);
        QVERIFY(placement.movedByUser());
        placement.enlarged(true);
        placement.enlarged(false);
        QCOMPARE(placement.frameKnown({5, 29, 5, 5}, 1.0), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestOutsideRequests)
#include "tst_outsiderequests.moc"
