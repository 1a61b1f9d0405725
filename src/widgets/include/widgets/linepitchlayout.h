// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextDocumentLayout>

// A plain text view's layout whose lines follow one another at a fixed pitch, the line height of
// the layout's font as the window's layout gives it. Qt places each line at its font's height,
// and that height depends on how the font engine rounds the font's metrics: Qt 6.8 rounds them
// under full hinting and gives DejaVu Sans at 13 px 15 px lines where Qt 6.4 gives 16, so that a
// lesson shows more lines than it should and its lowest is cut. A line taller than the pitch (a
// fallback font's glyph) keeps its own height.
class LinePitchLayout final : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    LinePitchLayout(QTextDocument *document, int pitch);

    // The base lays a block out where it has not; its lines are then moved to the pitch. Every
    // use of a block's place (painting, the caret, hit tests, scrolling) asks for it here first.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    int m_pitch;
};
