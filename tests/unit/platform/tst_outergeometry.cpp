// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/outergeometry.h"
#include "platform/outerplacement.h"

#include <QTest>

#include <cmath>

// Where the window manager's frame ends up for a client rectangle: Qt turns the logical client
// position and size into device pixels each rounded to the nearest, and the window manager puts
// its frame (device pixels) around that.
struct DeviceFrame {
    int left, top, right, bottom;
};
DeviceFrame deviceFrame(const QRect &client, const QMargins &frame, qreal ratio) {
    const int x = int(std::lround(client.x() * ratio));
    const int y = int(std::lround(client.y() * ratio));
    const int w = int(std::lround(client.width() * ratio));
    const int h = int(std::lround(client.height() * ratio));
    return {x - frame.left(), y - frame.top(), x + w + frame.right(), y + h + frame.bottom()};
}

QStringList lines(std::initializer_list<const char *> texts) {
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text ? text : "");
    return list;
}

class TestOuterGeometry final : public QObject {
    Q_OBJECT
private slots:
    void frameLandsOnTheOuterRectangle_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("frame");
        const QMargins openbox(1, 20, 1, 1); // left, top, right, bottom
        const QMargins thick(4, 29, 4, 4);
        const QMargins odd(3, 31, 5, 7);
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}) {
            const QByteArray r = QByteArray::number(ratio);
            QTest::newRow(("no frame @" + r).constData()) << ratio << QMargins();
            QTest::newRow(("openbox @" + r).constData()) << ratio << openbox;
            QTest::newRow(("thick @" + r).constData()) << ratio << thick;
            QTest::newRow(("odd @" + r).constData()) << ratio << odd;
        }
    }
    void frameLandsOnTheOuterRectangle() {
        QFETCH(qreal, ratio);
        QFETCH(QMargins, frame);
        const QRect outer(0, 0, 800, 600);
        const QRect client = clientGeometry(outer, frame, ratio);
        const DeviceFrame got = deviceFrame(client, frame, ratio);
        // At 0, 0 and 800 x 600 logical pixels large, each within a device pixel.
        QVERIFY2(std::abs(got.left) <= 1, QByteArray::number(got.left).constData());
        QVERIFY2(std::abs(got.top) <= 1, QByteArray::number(got.top).constData());
        const int width = got.right - got.left;
        const int height = got.bottom - got.top;
        QVERIFY2(std::abs(width - 800 * ratio) <= 1, QByteArray::number(width).constData());
        QVERIFY2(std::abs(height - 600 * ratio) <= 1, QByteArray::number(height).constData());
    }

    void aTieKeepsTheFrameOnTheScreen_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("frame");
        // An odd frame edge at 200 % lies half way between two logical pixels, as does a one
        // pixel edge at 150 %: either is a device pixel from the corner.
        QTest::newRow("thin @2") << 2.0 << QMargins(1, 1, 1, 1);
        QTest::newRow("odd @2") << 2.0 << QMargins(3, 31, 5, 7);
        QTest::newRow("thin @1.5") << 1.5 << QMargins(1, 1, 1, 1);
    }
    void aTieKeepsTheFrameOnTheScreen() {
        // Of two places equally near, the one that leaves the frame's left and top edges on the
        // screen: a border a pixel off the screen is one the user cannot grab.
        QFETCH(qreal, ratio);
        QFETCH(QMargins, frame);
        const DeviceFrame got =
            deviceFrame(clientGeometry({0, 0, 800, 600}, frame, ratio), frame, ratio);
        QCOMPARE(got.left, 1);
        QCOMPARE(got.top, 1);
    }

    void wholeRatiosWithWholeFramesAreExact() {
        // At 100 % the result is exactly the outer rectangle less the frame, as it always was.
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {1, 20, 1, 1}, 1.0), QRect(1, 20, 798, 579));
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {}, 1.0), QRect(0, 0, 800, 600));
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {2, 20, 2, 2}, 2.0), QRect(1, 10, 798, 589));
    }

    // What the window manager does, in order, and where the window is sent each time (or left,
    // when the entry is empty). Openbox's frame at 100 %: 1, 20, 1, 1; a second theme's 2, 19,
    // 2, 2. A step is "frame L T R B"; "framed" (taken into a manager's frame) or "unframed"
    // (given back to the root window); "server X,Y" (the client's position as the server
    // reports it, out of a frame) or "manager X,Y" (as the manager tells it); "enlarged" (made
    // full screen or maximised by the manager) or "restored" (given back its own size).
    void followsTheFrameUntilTheUserMovesIt_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("placements");
        const char *none = nullptr;
        QTest::newRow("answered in time, then framed as announced")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "frame 1 20 1 1"})
            << lines({"1,20 798x579", none, none, "1,20 798x579"});
        QTest::newRow("answered late: the manager's own placement is not the user's")
            << lines({"frame 0 0 0 0", "server 0,0", "framed", "manager 112,93", "frame 1 20 1 1",
                      "manager 1,20", "frame 1 20 1 1"})
            << lines({"0,0 800x600", none, none, none, "1,20 798x579", none, none});
        QTest::newRow("the frame changes: the client moves first, then the frame is announced")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "frame 1 20 1 1", "manager 2,19",
                      "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, "1,20 798x579", none, "2,19 796x579"});
        QTest::newRow("the frame changes and the manager keeps the client where it was")
            << lines(
                   {"frame 1 20 1 1", "framed", "manager 1,20", "frame 1 20 1 1", "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, "1,20 798x579", "2,19 796x579"});
        QTest::newRow("moved by the user: a new frame leaves it where it is")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "frame 1 20 1 1",
                      "manager 301,220", "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, "1,20 798x579", none, none});
        QTest::newRow("moved by the user, then the manager is replaced")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "manager 301,220", "unframed",
                      "server 301,220", "frame 0 0 0 0", "framed", "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, none, none, none, none, none, none});
        QTest::newRow("replaced by a manager with the same frame: sent again")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "unframed", "server 1,20",
                      "frame 0 0 0 0", "server 0,0", "framed", "manager 0,0", "frame 1 20 1 1"})
            << lines({"1,20 798x579", none, none, none, none, "0,0 800x600", none, none, none,
                      "1,20 798x579"});
        // A busy openbox, about to take the window into its frame, tells it where it was long
        // before: not a move by the user, nor is the new manager's frame.
        QTest::newRow("a manager tells a stale position before it frames the window")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "unframed", "server 1,20",
                      "manager 0,0", "framed", "manager 1,20", "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, none, none, none, none, none, "2,19 796x579"});
        QTest::newRow("moved by the user under a manager that told a stale position")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "unframed", "server 1,20",
                      "manager 0,0", "framed", "manager 1,20", "frame 2 19 2 2", "manager 2,19",
                      "manager 402,319", "unframed", "server 402,319", "framed", "frame 1 20 1 1"})
            << lines({"1,20 798x579", none, none, none, none, none, none, none, "2,19 796x579",
                      none, none, none, none, none, none});
        // Where the manager puts the window back from full screen is its own doing: the window
        // goes back to its place with the next frame, even when another manager takes it first.
        QTest::newRow("restored elsewhere by the manager, then the manager is replaced")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "enlarged", "manager 0,0",
                      "restored", "manager 150,100", "unframed", "server 150,100", "framed",
                      "frame 2 19 2 2"})
            << lines({"1,20 798x579", none, none, none, none, none, none, none, none, none,
                      "2,19 796x579"});
        QTest::newRow("restored elsewhere by the manager, then framed anew as before")
            << lines({"frame 1 20 1 1", "framed", "manager 1,20", "enlarged", "restored",
                      "manager 150,100", "frame 1 20 1 1"})
            << lines({"1,20 798x579", none, none, none, none, none, "1,20 798x579"});
        QTest::newRow(
            "moved by the user under a manager that frames nothing, then framed by another")
            << lines({"frame 0 0 0 0", "server 0,0", "server 250,140", "framed", "frame 1 20 1 1"})
            << lines({"0,0 800x600", none, none, none, none});
    }
    void followsTheFrameUntilTheUserMovesIt() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, placements);
        OuterPlacement placement({0, 0, 800, 600});
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QStringList words = steps[i].split(u' ');
            QString placed;
            if (words[0] == u"frame") {
                const QMargins frame(words[1].toInt(), words[2].toInt(), words[3].toInt(),
                                     words[4].toInt());
                if (const auto client = placement.frameKnown(frame, 1.0))
                    placed = QStringLiteral("%1,%2 %3x%4")
                                 .arg(client->x())
                                 .arg(client->y())
                                 .arg(client->width())
                                 .arg(client->height());
            } else if (words[0] == u"enlarged" || words[0] == u"restored") {
                placement.enlarged(words[0] == u"enlarged");
            } else if (words[0] == u"framed" || words[0] == u"unframed") {
                placement.reparented(words[0] == u"framed");
            } else {
                const QStringList xy = words[1].split(u',');
                placement.moved({xy[0].toInt(), xy[1].toInt()},
                                words[0] == u"server" ? OuterPlacement::Teller::Server
                                                      : OuterPlacement::Teller::Manager);
            }
            QVERIFY2(placed == placements[i], qPrintable(QString::number(i) + u' ' + steps[i]));
        }
    }

    void aLostRequestIsMadeAgain() {
        OuterPlacement placement({0, 0, 800, 600});
        QVERIFY(placement.frameKnown({1, 20, 1, 1}, 1.0));
        // The manager kept the window where it was before the frame was known.
        QCOMPARE(placement.missed({0, 0, 800, 600}), QRect(1, 20, 798, 579));
        QCOMPARE(placement.missed({1, 20, 798, 579}), std::nullopt);
        // In device pixels as the server has them: at a whole ratio exactly inside the frame,
        // where no logical client rectangle lands (openbox's odd edges at 200 % and 300 %); at
        // others where Qt's rounding of the logical one puts it.
        const struct {
            qreal ratio;
            QRect device;
        } scales[] = {{2.0, {1, 20, 1598, 1179}}, {3.0, {1, 20, 2398, 1779}}};
        for (const auto &[ratio, device] : scales) {
            OuterPlacement scaled({0, 0, 800, 600});
            QVERIFY(scaled.frameKnown({1, 20, 1, 1}, ratio));
            QCOMPARE(scaled.target(), device);
            QCOMPARE(scaled.missed({0, 0, 1600, 1200}), device);
            QCOMPARE(scaled.missed(device), std::nullopt);
        }
        OuterPlacement fractional({0, 0, 800, 600});
        const auto client = fractional.frameKnown({1, 20, 1, 1}, 1.5);
        QVERIFY(client);
        const QRect rounded(qRound(client->x() * 1.5), qRound(client->y() * 1.5),
                            qRound(client->width() * 1.5), qRound(client->height() * 1.5));
        QCOMPARE(fractional.missed({0, 0, 1200, 900}), rounded);
        // Once the user has moved it, it stays wherever it is.
        placement.reparented(true);
        placement.moved({1, 20}, OuterPlacement::Teller::Manager);
        placement.moved({200, 200}, OuterPlacement::Teller::Manager);
        placement.reparented(false);
        QCOMPARE(placement.missed({200, 200, 798, 579}), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestOuterGeometry)
#include "tst_outergeometry.moc"
