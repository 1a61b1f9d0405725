// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/linepitchlayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

LinePitchLayout::LinePitchLayout(QTextDocument *document, int pitch)
    : QPlainTextDocumentLayout(document), m_pitch(pitch) {}

QRectF LinePitchLayout::blockBoundingRect(const QTextBlock &block) const {
    QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (!block.isValid() || !block.isVisible())
        return rect;
    QTextLayout *layout = block.layout();
    const int lines = layout->lineCount();
    if (lines == 0)
        return rect;
    qreal y = layout->lineAt(0).y();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout->lineAt(i);
        if (line.y() != y)
            line.setPosition(QPointF(line.x(), y));
        y += std::max<qreal>(m_pitch, line.height());
    }
    // The document's margin below the last block, as the base adds it.
    rect.setHeight(y + (block.next().isValid() ? 0 : document()->documentMargin()));
    return rect;
}
