#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>

// A font resolved once and shared by every label drawn in it: resolving and measuring a font
// per label is what makes a window of 160 labels slow to come up.
struct LabelStyle {
    LabelStyle(const QFont &f, QColor c) : font(f), metrics(f), color(c) {}

    QFont font;
    QFontMetrics metrics;
    QColor color; // invalid: the palette's window-text colour
};
