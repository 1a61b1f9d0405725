// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>

// A font resolved once and shared by every label drawn in it: resolving and measuring a font
// per label is what makes a window of 160 labels slow to come up.
struct LabelStyle {
    LabelStyle(const QFont &f, QColor c, int layoutLineHeight = 0)
        : font(f), metrics(f), raw(QRawFont::fromFont(f)), color(c),
          lineHeight(std::max(metrics.height(), layoutLineHeight)) {}

    QFont font;
    QFontMetrics metrics;
    QRawFont raw; // the face itself, to place glyphs without laying text out
    QColor color; // invalid: the palette's window-text colour
    // The height of one line as the layout measured it in the fonts it was made with. The
    // look-alike fonts are a pixel or two shorter; keeping the layout's line height keeps every
    // label's clickable rectangle, and the rows that neighbouring titles share, as laid out.
    int lineHeight;
};
