// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Checks the checked-in pictures and program icon byte by byte. The window shows the bitmaps at
// their natural size and the desktop picks icon images by size and colour depth, so a picture
// that decodes but has the wrong size, depth or row order is a visible fault.
//
// The files are parsed here rather than through Qt's image readers: those accept far more than
// the formats the program promises (32-bit or compressed bitmaps, PNG-packed icon images) and
// would let such a regression through.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

QByteArray readAsset(const char *name) {
    QFile file(QString::fromUtf8(ASSETS_DIR "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Bounds-checked little-endian reads; out of range reads give 0 so that a truncated file fails
// the comparisons instead of reading past the buffer.
std::uint32_t u8At(const QByteArray &b, qsizetype at) {
    return at >= 0 && at < b.size() ? static_cast<std::uint8_t>(b[at]) : 0u;
}
std::uint32_t u16At(const QByteArray &b, qsizetype at) {
    return u8At(b, at) | u8At(b, at + 1) << 8;
}
std::uint32_t u32At(const QByteArray &b, qsizetype at) {
    return u16At(b, at) | u16At(b, at + 2) << 16;
}
std::int32_t s32At(const QByteArray &b, qsizetype at) {
    return static_cast<std::int32_t>(u32At(b, at));
}

qsizetype rowStride(qsizetype width, qsizetype bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

constexpr qsizetype kBmpHeaders = 14 + 40;

// A pixel of a 24-bit bottom-up bitmap, top-left origin, as 0xRRGGBB.
std::uint32_t bmpPixel(const QByteArray &bmp, int x, int y) {
    const qsizetype width = s32At(bmp, 18);
    const qsizetype height = s32At(bmp, 22);
    const qsizetype at = kBmpHeaders + (height - 1 - y) * rowStride(width, 24) + 3 * x;
    return u8At(bmp, at + 2) << 16 | u8At(bmp, at + 1) << 8 | u8At(bmp, at);
}

struct IconEntry {
    int size;
    int bitsPerPixel;
};

// The order the desktop and the program file expect: small before large, 16 colours first.
constexpr IconEntry kIconImages[] = {{16, 4}, {16, 8}, {32, 4}, {32, 8}, {48, 8}};
constexpr qsizetype kIconCount = std::size(kIconImages);

// The colour of an icon image's pixel (top-left origin) through its palette, as 0xRRGGBB.
std::uint32_t iconPixel(const QByteArray &ico, qsizetype image, int x, int y) {
    const qsizetype at = u32At(ico, 6 + 16 * image + 12);
    const int n = kIconImages[image].size;
    const int bpp = kIconImages[image].bitsPerPixel;
    const qsizetype bits = at + 40 + 4 * (qsizetype{1} << bpp);
    const qsizetype row = bits + (n - 1 - y) * rowStride(n, bpp);
    std::uint32_t index = 0;
    if (bpp == 8)
        index = u8At(ico, row + x);
    else
        index = (u8At(ico, row + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0x0fu;
    const qsizetype entry = at + 40 + 4 * static_cast<qsizetype>(index);
    return u8At(ico, entry + 2) << 16 | u8At(ico, entry + 1) << 8 | u8At(ico, entry);
}

bool iconPixelTransparent(const QByteArray &ico, qsizetype image, int x, int y) {
    const qsizetype at = u32At(ico, 6 + 16 * image + 12);
    const int n = kIconImages[image].size;
    const int bpp = kIconImages[image].bitsPerPixel;
    const qsizetype mask = at + 40 + 4 * (qsizetype{1} << bpp) + n * rowStride(n, bpp);
    const qsizetype row = mask + (n - 1 - y) * rowStride(n, 1);
    return (u8At(ico, row + x / 8) & (0x80u >> (x % 8))) != 0;
}

int red(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 16 & 0xff);
}
int green(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 8 & 0xff);
}
int blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xff);
}

} // namespace

class TestArtwork final : public QObject {
    Q_OBJECT

private slots:
    void bitmapIsUncompressed24BitBottomUp_data();
    void bitmapIsUncompressed24BitBottomUp();
    void bitmapPixel_data();
    void bitmapPixel();
    void bulletTriangleIsWhiteInTheMiddle();
    void fineDrawingIsTheSamePicture_data();
    void fineDrawingIsTheSamePicture();
    void bannerIsGreyscaleStepsDownLeftToRight();
    void iconHasFiveImagesInOrderWithinTheFile();
    void iconImagesAreOpaqueBlueWithArrowUpperLeft();
};

void TestArtwork::bitmapIsUncompressed24BitBottomUp_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The odd widths make every row need padding: 243 * 3, 13 * 3 and 1 * 3 bytes are no
    // multiples of four.
    QTest::newRow("logo") << QByteArray("logo.bmp") << 243 << 60;
    QTest::newRow("banner") << QByteArray("banner.bmp") << 250 << 60;
    QTest::newRow("separator") << QByteArray("separator.bmp") << 1 << 1;
    QTest::newRow("bullet") << QByteArray("bullet.bmp") << 13 << 13;
    QTest::newRow("logo 2x") << QByteArray("logo@2x.bmp") << 486 << 120;
    QTest::newRow("banner 2x") << QByteArray("banner@2x.bmp") << 500 << 120;
    QTest::newRow("bullet 2x") << QByteArray("bullet@2x.bmp") << 26 << 26;
}

void TestArtwork::bitmapIsUncompressed24BitBottomUp() {
    QFETCH(QByteArray, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray bmp = readAsset(file.constData());
    QVERIFY2(bmp.size() >= kBmpHeaders, "missing or truncated");

    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(u32At(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
    QCOMPARE(u32At(bmp, 10), static_cast<std::uint32_t>(kBmpHeaders)); // no palette
    QCOMPARE(u32At(bmp, 14), 40u);                                     // BITMAPINFOHEADER
    QCOMPARE(s32At(bmp, 18), width);
    QCOMPARE(s32At(bmp, 22), height); // positive: bottom-up
    QCOMPARE(u16At(bmp, 26), 1u);
    QCOMPARE(u16At(bmp, 28), 24u);
    QCOMPARE(u32At(bmp, 30), 0u); // BI_RGB
    QCOMPARE(bmp.size(), kBmpHeaders + rowStride(width, 24) * height);
}

void TestArtwork::bitmapPixel_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("rgb");
    // The separator is stretched over two 793-pixel lines, so its one pixel is the line colour.
    QTest::newRow("separator") << QByteArray("separator.bmp") << 0 << 0 << 0x333366u;
    // The bullet's square must show as the light grey ground on the page, in every corner.
    QTest::newRow("bullet top left") << QByteArray("bullet.bmp") << 0 << 0 << 0xe6e6e6u;
    QTest::newRow("bullet bottom right") << QByteArray("bullet.bmp") << 12 << 12 << 0xe6e6e6u;
    // Inside the disc, left of the triangle: the navy itself (a red/blue swap shows here).
    QTest::newRow("bullet disc") << QByteArray("bullet.bmp") << 3 << 6 << 0x333366u;
    // The header pictures stand on the white window without a visible box round them.
    QTest::newRow("logo top left") << QByteArray("logo.bmp") << 0 << 0 << 0xffffffu;
    QTest::newRow("logo bottom right") << QByteArray("logo.bmp") << 242 << 59 << 0xffffffu;
    QTest::newRow("banner top left") << QByteArray("banner.bmp") << 0 << 0 << 0xffffffu;
    QTest::newRow("banner bottom right") << QByteArray("banner.bmp") << 249 << 59 << 0xffffffu;
}

void TestArtwork::fineDrawingIsTheSamePicture_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("logo") << QByteArray("logo");
    QTest::newRow("banner") << QByteArray("banner");
    QTest::newRow("bullet") << QByteArray("bullet");
}

void TestArtwork::fineDrawingIsTheSamePicture() {
    // Each 2 x 2 block of the drawing for 200 %, averaged, comes close to the pixel it stands
    // for: the same shapes in the same places, not shifted, mirrored or drawn at another size.
    QFETCH(QByteArray, name);
    const QByteArray plain = readAsset((name + ".bmp").constData());
    const QByteArray fine = readAsset((name + "@2x.bmp").constData());
    const int width = int(s32At(plain, 18));
    const int height = int(s32At(plain, 22));
    QCOMPARE(s32At(fine, 18), 2 * width);
    QCOMPARE(s32At(fine, 22), 2 * height);
    double difference = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = bmpPixel(plain, x, y);
            for (int shift : {0, 8, 16}) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += int(bmpPixel(fine, 2 * x + dx, 2 * y + dy) >> shift & 0xffu);
                difference += std::abs(sum / 4.0 - int(p >> shift & 0xffu));
            }
        }
    }
    const double mean = difference / (3.0 * width * height);
    QVERIFY2(mean < 8.0, QByteArray::number(mean).constData());
}

void TestArtwork::bitmapPixel() {
    QFETCH(QByteArray, file);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, rgb);
    const QByteArray bmp = readAsset(file.constData());
    QVERIFY2(bmp.size() > kBmpHeaders, "missing or truncated");
    QCOMPARE(QString::number(bmpPixel(bmp, x, y), 16), QString::number(rgb, 16));
}

void TestArtwork::bulletTriangleIsWhiteInTheMiddle() {
    const QByteArray bmp = readAsset("bullet.bmp");
    QVERIFY2(bmp.size() == kBmpHeaders + rowStride(13, 24) * 13, "missing or malformed");
    const std::uint32_t centre = bmpPixel(bmp, 6, 6);
    QVERIFY2(red(centre) >= 200 && green(centre) >= 200 && blue(centre) >= 200,
             qPrintable(QString::number(centre, 16)));
}

void TestArtwork::bannerIsGreyscaleStepsDownLeftToRight() {
    const QByteArray bmp = readAsset("banner.bmp");
    QVERIFY2(bmp.size() == kBmpHeaders + rowStride(250, 24) * 60, "missing or malformed");

    bool black = false;
    bool grey = false;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 250; ++x) {
            const std::uint32_t p = bmpPixel(bmp, x, y);
            // Coloured fringes would mean sub-pixel smoothing, which only suits one screen.
            QVERIFY2(red(p) == green(p) && green(p) == blue(p),
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(p, 6, 16, QLatin1Char('0'))));
            black = black || p == 0;
            grey = grey || (p != 0 && p != 0xffffff);
        }
    }
    QVERIFY2(black && grey, "expected black letters with grey smoothing");

    // "Offline" at the top left, "dersleri" at the bottom right: a picture stored top-down or
    // mirrored puts ink in the opposite corners.
    auto inkIn = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (bmpPixel(bmp, x, y) != 0xffffff)
                    return true;
        return false;
    };
    QVERIFY(inkIn(0, 0, 50, 20));
    QVERIFY(!inkIn(0, 40, 50, 60));
    QVERIFY(inkIn(200, 40, 250, 60));
    QVERIFY(!inkIn(200, 0, 250, 20));
}

void TestArtwork::iconHasFiveImagesInOrderWithinTheFile() {
    const QByteArray ico = readAsset("mainicon.ico");
    const qsizetype directoryEnd = 6 + 16 * kIconCount;
    QVERIFY2(ico.size() >= directoryEnd, "missing or truncated");
    QCOMPARE(u16At(ico, 0), 0u);
    QCOMPARE(u16At(ico, 2), 1u); // icon, not cursor
    QCOMPARE(u16At(ico, 4), static_cast<std::uint32_t>(kIconCount));

    qsizetype previousEnd = directoryEnd;
    for (qsizetype i = 0; i < kIconCount; ++i) {
        const int n = kIconImages[i].size;
        const int bpp = kIconImages[i].bitsPerPixel;
        const QString where = QStringLiteral("image %1 (%2 px, %3 bpp)").arg(i + 1).arg(n).arg(bpp);
        const qsizetype e = 6 + 16 * i;
        QCOMPARE(u8At(ico, e + 0), static_cast<std::uint32_t>(n));
        QCOMPARE(u8At(ico, e + 1), static_cast<std::uint32_t>(n));
        QCOMPARE(u8At(ico, e + 2), bpp == 4 ? 16u : 0u); // colour count, 0 meaning 256
        QCOMPARE(u16At(ico, e + 6), static_cast<std::uint32_t>(bpp));

        const qsizetype bytes = u32At(ico, e + 8);
        const qsizetype at = u32At(ico, e + 12);
        QVERIFY2(at >= previousEnd, qPrintable(where + QStringLiteral(" overlaps")));
        QVERIFY2(at + bytes <= ico.size(), qPrintable(where + QStringLiteral(" past the end")));
        previousEnd = at + bytes;

        QCOMPARE(u32At(ico, at), 40u);
        QCOMPARE(s32At(ico, at + 4), n);
        QCOMPARE(s32At(ico, at + 8), 2 * n); // colour bitmap and mask together
        QCOMPARE(u16At(ico, at + 12), 1u);
        QCOMPARE(u16At(ico, at + 14), static_cast<std::uint32_t>(bpp));
        QCOMPARE(u32At(ico, at + 16), 0u); // BI_RGB, not a PNG-packed image
        const std::uint32_t coloursUsed = u32At(ico, at + 32);
        QVERIFY(coloursUsed == 0 || coloursUsed == (1u << bpp));
        const qsizetype expected =
            40 + 4 * (qsizetype{1} << bpp) + n * rowStride(n, bpp) + n * rowStride(n, 1);
        QVERIFY2(
            bytes == expected,
            qPrintable(where + QStringLiteral(": %1 bytes, expected %2").arg(bytes).arg(expected)));
    }
}

void TestArtwork::iconImagesAreOpaqueBlueWithArrowUpperLeft() {
    const QByteArray ico = readAsset("mainicon.ico");
    QVERIFY2(ico.size() > 6 + 16 * kIconCount, "missing or truncated");
    for (qsizetype i = 0; i < kIconCount; ++i) {
        const int n = kIconImages[i].size;
        const QString where = QStringLiteral("image %1 (%2 px)").arg(i + 1).arg(n);
        // Only the outermost corners may be left transparent; an inverted mask would hide
        // the icon.
        const int inset = n / 8;
        for (int y = inset; y < n - inset; ++y)
            for (int x = inset; x < n - inset; ++x)
                QVERIFY2(
                    !iconPixelTransparent(ico, i, x, y),
                    qPrintable(where + QStringLiteral(" transparent at %1, %2").arg(x).arg(y)));

        // Away from the arrow, near the top right, the square shows blue.
        const std::uint32_t ground = iconPixel(ico, i, n - 3, 2);
        QVERIFY2(
            blue(ground) > red(ground) + 40 && blue(ground) > green(ground),
            qPrintable(where + QStringLiteral(" ground %1").arg(ground, 6, 16, QLatin1Char('0'))));

        // The arrow points up and to the left: its straight left edge starts at the tip, so the
        // white area's top-left corner is white while its other top and left corners are not.
        // Rows stored top-down or a broken palette fail here.
        auto white = [&](int x, int y) {
            const std::uint32_t p = iconPixel(ico, i, x, y);
            return red(p) >= 240 && green(p) >= 240 && blue(p) >= 240;
        };
        int left = n, right = -1, top = n, bottom = -1;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (white(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY2(right - left >= n / 4 && bottom - top >= n / 3,
                 qPrintable(where + QStringLiteral(" has no arrow")));
        QVERIFY2(white(left, top), qPrintable(where + QStringLiteral(" tip not at top left")));
        QVERIFY2(!white(right, top), qPrintable(where));
        QVERIFY2(!white(left, bottom), qPrintable(where));
    }
}

QTEST_APPLESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
