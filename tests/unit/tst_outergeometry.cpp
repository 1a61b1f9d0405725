#include "platform/outergeometry.h"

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

class TestOuterGeometry final : public QObject {
    Q_OBJECT
private slots:
    void frameLandsOnTheOuterRectangle_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("frame");
        const QMargins openbox(1, 20, 1, 1); // left, top, right, bottom
        const QMargins thick(4, 29, 4, 4);
        const QMargins odd(3, 31, 5, 7);
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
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
        // Within a device pixel of 0, 0, 800 x 600 logical pixels on every side.
        QVERIFY2(std::abs(got.left) <= 1, QByteArray::number(got.left).constData());
        QVERIFY2(std::abs(got.top) <= 1, QByteArray::number(got.top).constData());
        QVERIFY2(std::abs(got.right - 800 * ratio) <= 1, QByteArray::number(got.right).constData());
        QVERIFY2(std::abs(got.bottom - 600 * ratio) <= 1,
                 QByteArray::number(got.bottom).constData());
    }

    void wholeRatiosWithWholeFramesAreExact() {
        // At 100 % the result is exactly the outer rectangle less the frame, as it always was.
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {1, 20, 1, 1}, 1.0), QRect(1, 20, 798, 579));
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {}, 1.0), QRect(0, 0, 800, 600));
        QCOMPARE(clientGeometry({0, 0, 800, 600}, {2, 20, 2, 2}, 2.0), QRect(1, 10, 798, 589));
    }
};

QTEST_APPLESS_MAIN(TestOuterGeometry)
#include "tst_outergeometry.moc"
