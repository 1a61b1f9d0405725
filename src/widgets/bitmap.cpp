// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/bitmap.h"

#include <QFile>

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t le32(const uchar *p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const uchar *p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

QImage decode24(const QByteArray &file) {
    constexpr qsizetype FileHeader = 14;
    constexpr qsizetype InfoHeader = 40;
    if (file.size() < FileHeader + InfoHeader || !file.startsWith("BM"))
        return {};
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const std::uint32_t pixels = le32(data + 10);
    const auto *info = data + FileHeader;
    const auto width = std::int32_t(le32(info + 4));
    const auto height = std::int32_t(le32(info + 8));
    if (le32(info) < InfoHeader || le16(info + 12) != 1 || le16(info + 14) != 24 ||
        le32(info + 16) != 0 /* BI_RGB */ || width <= 0 || height == 0 || width > 4096 ||
        height > 4096 || height < -4096)
        return {};
    // The lower limit of -4096 above also keeps out the one value whose negation would overflow.
    const int rows = height < 0 ? -height : height;
    // Rows in the file are padded to a multiple of four bytes: a width of 5 takes 15 bytes, stored
    // as 16.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    if (qsizetype(pixels) + stride * rows > file.size())
        return {};

    QImage image(width, rows, QImage::Format_RGB888);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative; pixels as blue, green, red.
        const uchar *in = data + pixels + stride * (height > 0 ? rows - 1 - y : y);
        // Asked for row by row, since QImage pads its rows by its own rule.
        uchar *out = image.scanLine(y);
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}

} // namespace

QImage readBitmap(const QString &path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        if (QImage image = decode24(file.readAll()); !image.isNull())
            return image;
    return QImage(path);
}
