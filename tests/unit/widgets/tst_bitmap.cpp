// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/bitmap.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 24-bit BI_RGB bitmap of `rows` (top row first), stored bottom-up or, with a negative
// height, top-down.
QByteArray bitmap24(const QList<QList<QRgb>> &rows, bool topDown) {
    const int width = int(rows.front().size());
    const int height = int(rows.size());
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int i = 0; i < height; ++i) {
        const auto &row = rows[topDown ? i : height - 1 - i];
        QByteArray line;
        for (QRgb p : row)
            line += char(qBlue(p)), line += char(qGreen(p)), line += char(qRed(p));
        line.resize(stride, '\0');
        pixels += line;
    }
    auto le32 = [](quint32 v) {
        const char bytes[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    auto le16 = [](quint16 v) {
        const char bytes[] = {char(v), char(v >> 8)};
        return QByteArray(bytes, 2);
    };
    QByteArray file = "BM" + le32(quint32(54 + pixels.size())) + le32(0) + le32(54);
    file += le32(40) + le32(quint32(width)) + le32(quint32(topDown ? -height : height));
    file += le16(1) + le16(24) + le32(0) + le32(quint32(pixels.size())) + le32(2835) + le32(2835) +
            le32(0) + le32(0);
    return file + pixels;
}

QString store(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

class TestBitmap final : public QObject {
    Q_OBJECT
private slots:
    void decodesThePicturesAsQtDoes_data();
    void decodesThePicturesAsQtDoes();
    void rowOrderAndPadding();
    void otherFilesGoToQtsReaders();
};

void TestBitmap::decodesThePicturesAsQtDoes_data() {
    QTest::addColumn<QString>("name");
    for (const char *name : {"logo.bmp", "banner.bmp", "separator.bmp", "bullet.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestBitmap::decodesThePicturesAsQtDoes() {
    QFETCH(QString, name);
    const QString path = QStringLiteral(ASSETS_DIR "/") + name;
    const QImage ours = readBitmap(path);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.format(), QImage::Format_RGB888); // decoded by us, not by a fallback
    QCOMPARE(ours, QImage(path).convertToFormat(QImage::Format_RGB888));
}

void TestBitmap::rowOrderAndPadding() {
    // Three pixels a row: nine bytes and three of padding, so a stride error shows.
    const QList<QList<QRgb>> rows = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                                     {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}};
    QTemporaryDir dir;
    for (bool topDown : {false, true}) {
        const QImage image = readBitmap(store(dir, "rows.bmp", bitmap24(rows, topDown)));
        QCOMPARE(image.size(), QSize(3, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(image.pixel(x, y), rows[y][x]);
    }
}

void TestBitmap::otherFilesGoToQtsReaders() {
    QTemporaryDir dir;
    // Cut short: not read past its end, but left to Qt, which makes what it can of it.
    const QByteArray whole = bitmap24({{qRgb(9, 9, 9), qRgb(9, 9, 9)}}, false);
    const QString cut = store(dir, "short.bmp", whole.left(whole.size() - 4));
    QCOMPARE(readBitmap(cut).size(), QImage(cut).size());
    // Another format is still read, by Qt.
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(qRgb(10, 20, 30));
    png.save(dir.filePath(QStringLiteral("picture.png")));
    QCOMPARE(readBitmap(dir.filePath(QStringLiteral("picture.png"))).pixel(1, 1), qRgb(10, 20, 30));
    QVERIFY(readBitmap(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

QTEST_APPLESS_MAIN(TestBitmap)
#include "tst_bitmap.moc"
