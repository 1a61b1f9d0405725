// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// drawart: draws the reader's header pictures, the page bullet and the program icon, and writes
// them to disk.
//
// The picture formats are part of what the window promises (uncompressed 24-bit bitmaps, an icon
// with exactly five images at fixed sizes and colour depths), so this tool writes the BMP and ICO
// bytes itself instead of trusting an image plug-in whose choices (32-bit BMPs, PNG-compressed or
// true-colour icon images) could change with the Qt version. Only the desktop PNGs go through
// Qt's writer.
//
// Usage: drawart <assets-dir> <icons-dir>
//
// Everything is drawn from fixed numbers with fonts chosen by name, so two runs on the same
// system produce the same bytes.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// File formats

class ByteWriter {
public:
    void u8(std::uint32_t v) { m_bytes.append(static_cast<char>(v & 0xffu)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffffu);
        u16(v >> 16);
    }
    void s32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void zeros(int n) { m_bytes.append(n, '\0'); }
    void bytes(const QByteArray &b) { m_bytes.append(b); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Rows of every Windows bitmap, colour or mask, are padded to a multiple of four bytes.
int rowStride(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::int32_t kPixelsPerMetreAt96Dpi = 3780;

void writeInfoHeader(ByteWriter &out, int width, int height, int bitsPerPixel,
                     std::uint32_t imageBytes, std::int32_t pixelsPerMetre) {
    out.u32(40);
    out.s32(width);
    out.s32(height); // positive: rows are stored bottom-up
    out.u16(1);      // planes
    out.u16(static_cast<std::uint32_t>(bitsPerPixel));
    out.u32(kBiRgb);
    out.u32(imageBytes);
    out.s32(pixelsPerMetre);
    out.s32(pixelsPerMetre);
    out.u32(0); // colours used: 0 means "all 2^bpp" (and none at all for 24 bits)
    out.u32(0); // colours important: all
}

QByteArray encodeBmp24(const QImage &picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const int stride = rowStride(width, 24);
    const auto pixelBytes = static_cast<std::uint32_t>(stride * height);
    constexpr std::uint32_t headerBytes = 14 + 40; // no palette at 24 bits

    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.u32(headerBytes + pixelBytes);
    out.u16(0);
    out.u16(0);
    out.u32(headerBytes);
    writeInfoHeader(out, width, height, 24, pixelBytes, kPixelsPerMetreAt96Dpi);
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.u8(static_cast<std::uint32_t>(qBlue(line[x])));
            out.u8(static_cast<std::uint32_t>(qGreen(line[x])));
            out.u8(static_cast<std::uint32_t>(qRed(line[x])));
        }
        out.zeros(stride - 3 * width);
    }
    return out.data();
}

// One palette-based icon image: colour indices top-down, row by row, and the matching
// transparency flags that become the AND mask.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0;
    std::vector<QRgb> palette; // exactly 2^bitsPerPixel entries
    std::vector<int> indices;
    std::vector<bool> transparent;
};

QByteArray encodeIconBody(const IconImage &icon) {
    const int n = icon.size;
    const int xorStride = rowStride(n, icon.bitsPerPixel);
    const int andStride = rowStride(n, 1);
    const auto maskedBytes = static_cast<std::uint32_t>((xorStride + andStride) * n);

    ByteWriter out;
    // The height counts the XOR bitmap and the AND mask stacked on each other.
    writeInfoHeader(out, n, 2 * n, icon.bitsPerPixel, maskedBytes, 0);
    for (QRgb c : icon.palette) {
        out.u8(static_cast<std::uint32_t>(qBlue(c)));
        out.u8(static_cast<std::uint32_t>(qGreen(c)));
        out.u8(static_cast<std::uint32_t>(qRed(c)));
        out.u8(0);
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < n; ++x) {
            const int index = icon.indices[static_cast<std::size_t>(y * n + x)];
            if (icon.bitsPerPixel == 8) {
                row[x] = static_cast<char>(index);
            } else { // 4 bits: the left pixel is the high nibble
                const int shift = (x % 2 == 0) ? 4 : 0;
                row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
            }
        }
        out.bytes(row);
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < n; ++x) {
            if (icon.transparent[static_cast<std::size_t>(y * n + x)])
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.bytes(row);
    }
    return out.data();
}

QByteArray encodeIco(const std::vector<IconImage> &icons) {
    std::vector<QByteArray> bodies;
    for (const IconImage &icon : icons)
        bodies.push_back(encodeIconBody(icon));

    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // resource type: icon
    out.u16(static_cast<std::uint32_t>(icons.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const IconImage &icon = icons[i];
        out.u8(static_cast<std::uint32_t>(icon.size)); // all our sizes are below 256
        out.u8(static_cast<std::uint32_t>(icon.size));
        out.u8(icon.bitsPerPixel == 4 ? 16 : 0); // 0 stands for 256 colours and more
        out.u8(0);
        out.u16(1); // planes
        out.u16(static_cast<std::uint32_t>(icon.bitsPerPixel));
        out.u32(static_cast<std::uint32_t>(bodies[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        out.bytes(body);
    return out.data();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writePng(const QString &path, QImage image) {
    // Qt derives a default resolution from the screen; pin it so the pHYs chunk never varies.
    image.setDotsPerMeterX(kPixelsPerMetreAt96Dpi);
    image.setDotsPerMeterY(kPixelsPerMetreAt96Dpi);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// ---------------------------------------------------------------------------------------------
// Fonts

// Large lettering is drawn from unhinted outlines, which keep their designed shapes; small text is
// hinted so that its stems land on whole pixels and stay sharp. Either way the choice is made here
// and not left to the desktop's settings, so the bytes do not change from one machine to another.
enum class Hinting { None, Full };

QFont dejaVuSans(int pixelSize, bool bold, Hinting hinting = Hinting::None) {
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // No glyph may come from a fallback font, and smoothing is plain grey-level: sub-pixel
    // smoothing would follow the desktop's configured pixel layout and fringe the letters.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    font.setHintingPreference(hinting == Hinting::Full ? QFont::PreferFullHinting
                                                       : QFont::PreferNoHinting);
    const QFontInfo info(font);
    if (info.family() != u"DejaVu Sans"_s || info.bold() != bold)
        throw std::runtime_error("font \"DejaVu Sans\" is not installed (got \"" +
                                 info.family().toStdString() + "\")");
    return font;
}

QPainterPath textPath(const QFont &font, QPointF baseline, const QString &text) {
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

QImage canvas(int width, int height, QColor ground) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void smooth(QPainter &p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

// ---------------------------------------------------------------------------------------------
// Header pictures

// Header pictures are drawn at `scale` times their size in the layout, for screens with that
// many device pixels to a logical one: the same drawing, finer, rather than the same pixels
// repeated.

// The publisher's word-mark over a shaded band with the tagline; a ring swoops round the band's
// left end, passing behind it at the top and in front of it at the bottom.
QImage drawLogo(int scale) {
    QImage image = canvas(243 * scale, 60 * scale, Qt::white);
    QPainter p(&image);
    smooth(p);
    p.scale(scale, scale);
    p.translate(0.0, -3.0); // centres the drawing's ink vertically

    const QRectF band(22.0, 33.0, 219.0, 19.0);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 9.5, 9.5);

    // The ring: an ellipse tilted a little against the band, thicker at the lower left so it
    // reads as a swoosh rather than a plain outline.
    const QPointF ringCentre(27.0, 40.5);
    QTransform tilt;
    tilt.translate(ringCentre.x(), ringCentre.y());
    tilt.rotate(-14.0);
    QPainterPath outer;
    outer.addEllipse(QPointF(0.0, 0.0), 24.0, 16.0);
    QPainterPath inner;
    inner.addEllipse(QPointF(2.4, -1.8), 20.2, 12.4);
    const QPainterPath ring = tilt.map(outer.subtracted(inner));

    QLinearGradient ringShade(QPointF(4.0, 30.0), QPointF(48.0, 54.0));
    ringShade.setColorAt(0.0, QColor(150, 152, 166));
    ringShade.setColorAt(0.45, QColor(255, 255, 255));
    ringShade.setColorAt(1.0, QColor(118, 120, 136));
    const QPen ringEdge(QColor(128, 130, 146), 0.8);

    auto drawRingPart = [&](const QRectF &keep) {
        p.save();
        p.setClipRect(keep);
        p.setPen(ringEdge);
        p.setBrush(ringShade);
        p.drawPath(ring);
        p.restore();
    };

    // Back half of the ring, then the band over it.
    drawRingPart(QRectF(0.0, 0.0, 243.0, band.center().y()));

    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0.0, QColor(128, 118, 214));
    shade.setColorAt(0.45, QColor(78, 66, 178));
    shade.setColorAt(1.0, QColor(44, 34, 118));
    p.setPen(QPen(QColor(40, 30, 100), 0.8));
    p.setBrush(shade);
    p.drawPath(bandPath);
    // A thin gloss along the band's upper edge.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawLine(QPointF(band.left() + 8.0, band.top() + 1.5),
               QPointF(band.right() - 8.0, band.top() + 1.5));

    // The tagline keeps to the band's right end, clear of the ring.
    const QFont small = dejaVuSans(9, false, Hinting::Full);
    const QString tagline = u"Türkçe Web Programlama Dersleri"_s;
    const qreal taglineWidth = QFontMetricsF(small).horizontalAdvance(tagline);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QPointF(band.right() - 10.0 - taglineWidth, 47.0), tagline);

    // Front half of the ring.
    drawRingPart(QRectF(0.0, band.center().y(), 243.0, 60.0));

    // The word-mark: a soft shadow, a dark outline, white letters.
    const QPainterPath mark = textPath(dejaVuSans(33, true), QPointF(50.0, 36.0), u"Tolvarin"_s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 16, 60, 70), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark.translated(1.2, 1.2));
    p.setPen(QPen(QColor(30, 24, 80), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return image;
}

// Three words stepping down from the top left to the bottom right.
QImage drawBanner(int scale) {
    QImage image = canvas(250 * scale, 60 * scale, Qt::white);
    QPainter p(&image);
    smooth(p);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(textPath(dejaVuSans(15, false), QPointF(6.0, 16.0), u"Offline"_s));
    p.drawPath(textPath(dejaVuSans(38, true), QPointF(66.0, 45.0), u"PHP"_s));
    const QFont plain = dejaVuSans(15, false);
    const QString last = u"dersleri"_s;
    const QRectF box = textPath(plain, QPointF(0.0, 0.0), last).boundingRect();
    p.drawPath(textPath(plain, QPointF(244.0 - box.right(), 56.0), last));
    return image;
}

QImage drawSeparator() {
    return canvas(1, 1, QColor(51, 51, 102));
}

// Share of a pixel covered by a shape, from a fixed grid of samples. Doing this by hand rather than
// through the painter keeps the tiny bullet exactly symmetric about its middle row.
// Pixels are 1 / scale of a layout pixel wide.
template <typename Inside> double coverage(int px, int py, int scale, Inside inside) {
    constexpr int kSamples = 16;
    int hits = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            if (inside((px + (i + 0.5) / kSamples) / scale, (py + (j + 0.5) / kSamples) / scale))
                ++hits;
        }
    }
    return static_cast<double>(hits) / (kSamples * kSamples);
}

QRgb mix(QRgb under, QRgb over, double amount) {
    auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                channel(qBlue(under), qBlue(over)));
}

// A navy disc with a white "go" triangle, on a ground a shade darker than the page.
QImage drawBullet(int scale) {
    constexpr double kCentre = 6.5;
    constexpr double kRadius = 5.5;
    // Four columns wide, five rows tall, its flat side on a pixel boundary so that it stays crisp
    // and only the two slanted edges are smoothed.
    constexpr double kLeft = 5.0, kTip = 9.0, kTop = 4.0, kBottom = 9.0;
    auto inDisc = [](double x, double y) {
        return (x - kCentre) * (x - kCentre) + (y - kCentre) * (y - kCentre) <= kRadius * kRadius;
    };
    auto inTriangle = [](double x, double y) {
        if (x < kLeft || x > kTip)
            return false;
        const double halfHeight = (kBottom - kTop) / 2.0 * (kTip - x) / (kTip - kLeft);
        return std::abs(y - kCentre) <= halfHeight;
    };

    const int size = 13 * scale;
    QImage image = canvas(size, size, QColor(230, 230, 230));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb c = mix(image.pixel(x, y), qRgb(51, 51, 102), coverage(x, y, scale, inDisc));
            c = mix(c, qRgb(255, 255, 255), coverage(x, y, scale, inTriangle));
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Program icon

// The arrow is drawn cell by cell, in the manner of a classic mouse pointer: a 45-degree head,
// a notch, and a tail that steps one column to the right every two rows. 'B' is outline,
// 'W' fill, '.' nothing.
struct ArrowShape {
    int head;      // rows of the slanted head below the tip
    int notch;     // column where the head's lower edge meets the tail
    int tailRows;  // rows of tail below the head
    int tailWidth; // fill cells across the tail
};

std::vector<std::string> arrowCells(const ArrowShape &a) {
    const int width = std::max(a.head + 2, a.notch + a.tailRows / 2 + 1);
    const int height = a.head + 2 + a.tailRows + 1;
    std::vector<std::string> rows(static_cast<std::size_t>(height),
                                  std::string(static_cast<std::size_t>(width), '.'));
    auto set = [&](int row, int col, char c) {
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = c;
    };
    auto run = [&](int row, int from, int to, char c) {
        for (int col = from; col <= to; ++col)
            set(row, col, c);
    };
    for (int r = 0; r <= a.head; ++r) {
        set(r, 0, 'B');
        run(r, 1, r - 1, 'W');
        set(r, r, 'B');
    }
    const int base = a.head + 1;
    set(base, 0, 'B');
    run(base, 1, a.notch - 1, 'W');
    run(base, a.notch, a.head + 1, 'B');
    const int tailStart = a.notch - 1 - a.tailWidth;
    int tail = tailStart;
    for (int j = 1; j <= a.tailRows; ++j) {
        const int leftEdge = tailStart - (j - 1);
        if (leftEdge >= 0) {
            set(base + j, 0, 'B');
            run(base + j, 1, leftEdge - 1, 'W');
            set(base + j, leftEdge, 'B');
        }
        tail = tailStart + j / 2;
        set(base + j, tail, 'B');
        run(base + j, tail + 1, tail + a.tailWidth, 'W');
        set(base + j, tail + a.tailWidth + 1, 'B');
    }
    run(base + a.tailRows + 1, tail + 1, tail + a.tailWidth, 'B');
    return rows;
}

struct IconLayout {
    int size;
    int gridStep;
    QPoint arrowTip;
    ArrowShape arrow;
    int shadow; // offset of the arrow's shadow in the true-colour drawing; 0 for none
};

IconLayout iconLayout(int size) {
    switch (size) {
    case 16:
        return {16, 4, {4, 1}, {7, 5, 4, 2}, 0};
    case 32:
        return {32, 6, {8, 3}, {13, 9, 7, 3}, 1};
    case 48:
        return {48, 8, {12, 4}, {20, 13, 11, 4}, 2};
    default:
        throw std::logic_error("no icon layout for this size");
    }
}

// The sixteen colours of the standard Windows palette, in their usual order.
const std::vector<QRgb> &windowsPalette16() {
    static const std::vector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

void paintArrow(QImage &image, const IconLayout &l, QRgb outline, QRgb fill) {
    const std::vector<std::string> cells = arrowCells(l.arrow);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const int x = l.arrowTip.x() + static_cast<int>(c);
            const int y = l.arrowTip.y() + static_cast<int>(r);
            if (cells[r][c] == 'B')
                image.setPixel(x, y, outline);
            else if (cells[r][c] == 'W')
                image.setPixel(x, y, fill);
        }
    }
}

void paintArrowShadow(QImage &image, const IconLayout &l) {
    const std::vector<std::string> cells = arrowCells(l.arrow);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 95));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (cells[r][c] != '.')
                p.drawRect(l.arrowTip.x() + static_cast<int>(c) + l.shadow,
                           l.arrowTip.y() + static_cast<int>(r) + l.shadow, 1, 1);
        }
    }
}

// Grid positions: every gridStep pixels, never on the frame.
std::vector<int> gridLines(const IconLayout &l) {
    std::vector<int> lines;
    for (int v = l.gridStep; v < l.size - 1; v += l.gridStep)
        lines.push_back(v);
    return lines;
}

// The 16-colour images use pure palette colours and no smoothing, so they need no dithering.
QImage drawIcon16Colours(int size) {
    const IconLayout l = iconLayout(size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    for (int v : gridLines(l)) {
        for (int i = 1; i < size - 1; ++i) {
            image.setPixel(v, i, qRgb(0, 0, 255));
            image.setPixel(i, v, qRgb(0, 0, 255));
        }
    }
    for (int i = 0; i < size; ++i) {
        image.setPixel(i, 0, qRgb(0, 0, 0));
        image.setPixel(i, size - 1, qRgb(0, 0, 0));
        image.setPixel(0, i, qRgb(0, 0, 0));
        image.setPixel(size - 1, i, qRgb(0, 0, 0));
    }
    paintArrow(image, l, qRgb(0, 0, 0), qRgb(255, 255, 255));
    return image;
}

QImage drawIconTrueColour(int size) {
    const IconLayout l = iconLayout(size);
    QImage image(size, size, QImage::Format_ARGB32);
    {
        QPainter p(&image);
        // A vertical shade only: it keeps the number of distinct colours well inside 256.
        QLinearGradient shade(QPointF(0.0, 1.0), QPointF(0.0, size - 1.0));
        shade.setColorAt(0.0, QColor(86, 146, 238));
        shade.setColorAt(1.0, QColor(22, 56, 160));
        p.fillRect(QRect(0, 0, size, size), shade);
        p.setPen(QColor(12, 28, 86));
        p.drawRect(0, 0, size - 1, size - 1);
        p.setPen(QColor(255, 255, 255, 70));
        p.drawLine(1, 1, size - 2, 1);
        p.drawLine(1, 2, 1, size - 2);
    }
    // Grid lines lighten what lies under them; a crossing is lightened once, not twice.
    const std::vector<int> lines = gridLines(l);
    auto onGrid = [&](int v) { return std::find(lines.begin(), lines.end(), v) != lines.end(); };
    for (int y = 1; y < size - 1; ++y) {
        for (int x = 1; x < size - 1; ++x) {
            if (onGrid(x) || onGrid(y))
                image.setPixel(x, y, mix(image.pixel(x, y), qRgb(200, 222, 255), 0.45));
        }
    }
    if (l.shadow > 0)
        paintArrowShadow(image, l);
    paintArrow(image, l, qRgb(14, 18, 40), qRgb(255, 255, 255));
    return image;
}

int nearestIndex(const std::vector<QRgb> &palette, QRgb colour) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

IconImage toIconImage(const QImage &drawing, int bitsPerPixel, std::vector<QRgb> palette) {
    const QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
    IconImage icon;
    icon.size = image.width();
    icon.bitsPerPixel = bitsPerPixel;
    palette.resize(std::size_t{1} << bitsPerPixel, qRgb(0, 0, 0));
    icon.palette = palette;
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            const QRgb c = image.pixel(x, y);
            const bool clear = qAlpha(c) < 128;
            icon.transparent.push_back(clear);
            // Transparent pixels get colour 0 so that the XOR step leaves the desktop untouched.
            icon.indices.push_back(clear ? 0 : nearestIndex(icon.palette, c));
        }
    }
    return icon;
}

// A 256-colour palette made of exactly the colours the drawing uses.
std::vector<QRgb> paletteOf(const QImage &drawing) {
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++seen[image.pixel(x, y) | 0xff000000u];
    if (seen.size() > 256)
        throw std::logic_error("icon drawing uses more than 256 colours");
    std::vector<QRgb> palette;
    for (const auto &entry : seen)
        palette.push_back(entry.first);
    return palette;
}

// The large desktop sizes: the same tile, grid and pointer as the 48-pixel drawing, but drawn as
// shapes at the target size instead of cell by cell, so that edges stay smooth rather than
// turning into enlarged pixels. One "cell" is size / 48 pixels.
QImage drawIconLarge(int size) {
    const IconLayout l = iconLayout(48);
    const double cell = size / 48.0;
    const int line = std::max(1, static_cast<int>(std::lround(cell)));
    QImage image(size, size, QImage::Format_ARGB32);
    {
        QPainter p(&image);
        QLinearGradient shade(QPointF(0.0, line), QPointF(0.0, size - line));
        shade.setColorAt(0.0, QColor(86, 146, 238));
        shade.setColorAt(1.0, QColor(22, 56, 160));
        p.fillRect(QRect(0, 0, size, size), shade);
        p.fillRect(QRect(line, line, size - 2 * line, line), QColor(255, 255, 255, 70));
        p.fillRect(QRect(line, 2 * line, line, size - 3 * line), QColor(255, 255, 255, 70));
    }
    // Grid bands at the 48-pixel drawing's positions, each lightened once where two cross.
    std::vector<int> bands;
    for (int v : gridLines(l))
        bands.push_back(static_cast<int>(std::lround(v * cell)));
    auto onGrid = [&](int v) {
        return std::any_of(bands.begin(), bands.end(),
                           [&](int start) { return v >= start && v < start + line; });
    };
    for (int y = line; y < size - line; ++y) {
        for (int x = line; x < size - line; ++x) {
            if (onGrid(x) || onGrid(y))
                image.setPixel(x, y, mix(image.pixel(x, y), qRgb(200, 222, 255), 0.45));
        }
    }
    {
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(12, 28, 86));
        p.drawRect(QRect(0, 0, size, line));
        p.drawRect(QRect(0, size - line, size, line));
        p.drawRect(QRect(0, 0, line, size));
        p.drawRect(QRect(size - line, 0, line, size));
    }

    // The outline of the cell drawing, through the centres of its outline cells (see arrowCells).
    const ArrowShape &a = l.arrow;
    const int base = a.head + 1;
    const int tailStart = a.notch - 1 - a.tailWidth;
    const int tailEnd = tailStart + a.tailRows / 2;
    const std::vector<QPointF> corners = {
        {0, 0},
        {double(a.head + 1), double(base)},
        {double(a.notch), double(base)},
        {double(tailEnd + a.tailWidth + 1), double(base + a.tailRows)},
        {double(tailEnd + a.tailWidth + 1), double(base + a.tailRows + 1)},
        {double(tailEnd), double(base + a.tailRows + 1)},
        {double(tailStart), double(base + 1)},
        {0, double(base + tailStart + 1)},
    };
    QPainterPath arrow;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF at = (corners[i] + QPointF(l.arrowTip) + QPointF(0.5, 0.5)) * cell;
        if (i == 0)
            arrow.moveTo(at);
        else
            arrow.lineTo(at);
    }
    arrow.closeSubpath();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen outline(QColor(14, 18, 40), cell);
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 95));
    p.drawPath(arrow.translated(l.shadow * cell, l.shadow * cell));
    p.setPen(outline);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(arrow);
    return image;
}

QByteArray encodeProgramIcon() {
    std::vector<IconImage> images;
    for (int size : {16, 32}) {
        images.push_back(toIconImage(drawIcon16Colours(size), 4, windowsPalette16()));
        const QImage rich = drawIconTrueColour(size);
        images.push_back(toIconImage(rich, 8, paletteOf(rich)));
    }
    const QImage large = drawIconTrueColour(48);
    images.push_back(toIconImage(large, 8, paletteOf(large)));
    return encodeIco(images);
}

void run(const QString &assetsDir, const QString &iconsDir) {
    const QDir assets(assetsDir);
    const QDir icons(iconsDir);
    if (!assets.exists() || !icons.exists())
        throw std::runtime_error("output folders must exist");
    // The separator is one flat colour, stretched: it looks the same at every scale.
    writeFile(assets.filePath(u"separator.bmp"_s), encodeBmp24(drawSeparator()));
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? u".bmp"_s : u"@%1x.bmp"_s.arg(scale);
        writeFile(assets.filePath(u"logo"_s + suffix), encodeBmp24(drawLogo(scale)));
        writeFile(assets.filePath(u"banner"_s + suffix), encodeBmp24(drawBanner(scale)));
        writeFile(assets.filePath(u"bullet"_s + suffix), encodeBmp24(drawBullet(scale)));
    }
    writeFile(assets.filePath(u"mainicon.ico"_s), encodeProgramIcon());
    for (int size : {16, 32, 48})
        writePng(icons.filePath(u"php-dersleri-%1.png"_s.arg(size)), drawIconTrueColour(size));
    for (int size : {128, 256})
        writePng(icons.filePath(u"php-dersleri-%1.png"_s.arg(size)), drawIconLarge(size));
}

} // namespace

int main(int argc, char **argv) {
    // Drawing text needs the font database of a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: drawart <assets-dir> <icons-dir>\n");
        return 2;
    }
    try {
        run(args.at(1), args.at(2));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "drawart: %s\n", e.what());
        return 1;
    }
    return 0;
}
