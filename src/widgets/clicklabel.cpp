// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/clicklabel.h"

#include "widgets/labelstyle.h"

#include <QPainter>
#include <QtMath>

#include <utility>

ClickLabel::ClickLabel(const QString &text, LabelStyle style, QWidget *parent)
    : ClickArea(parent), m_text(text), m_style(std::move(style)) {
    // Not marked opaque although it paints every pixel: with a hundred opaque controls on a
    // page Qt spends more on subtracting their rectangles from every paint than the page's
    // background beneath them costs.

    // Glyph after glyph at their advances, as the fonts are asked to be used (no shaping, so
    // no kerning or ligatures): the same places text layout would give them, for less work.
    const QRawFont &raw = m_style.raw;
    const QList<quint32> indexes = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    const qreal baseline = m_style.metrics.ascent(); // not free: asked once, not per glyph
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, baseline));
        x += advance.x();
    }
    // A face that lacks any of these glyphs (a desktop without the wanted fonts, whose stand-in
    // does not cover the text) would leave them blank: Qt's own text drawing then finds whatever
    // font the system has for them, as the rest of the window does. Glyph 0 is "no glyph".
    m_drawsText = !raw.isValid() || indexes.size() != text.size() || indexes.contains(0);
    if (m_drawsText) {
        m_width = m_style.metrics.horizontalAdvance(text);
        resize(sizeHint());
        return;
    }
    m_width = qCeil(x);
    m_glyphs.setRawFont(raw);
    m_glyphs.setGlyphIndexes(indexes);
    m_glyphs.setPositions(positions);
    resize(sizeHint());
}

QSize ClickLabel::sizeHint() const {
    return {m_width, m_style.lineHeight};
}

void ClickLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(m_style.color.isValid() ? m_style.color : palette().windowText().color());
    if (m_drawsText) {
        // The underline is drawn below, as for a glyph run.
        QFont font = m_style.font;
        font.setUnderline(false);
        painter.setFont(font);
        painter.drawText(QPointF(0, m_style.metrics.ascent()), m_text);
    } else {
        painter.drawGlyphRun(QPointF(0, 0), m_glyphs);
    }
    // A glyph run carries no decoration of its own: the underline of the headings is drawn here.
    if (m_style.font.underline()) {
        const QFontMetrics &m = m_style.metrics;
        painter.fillRect(QRect(0, m.ascent() + m.underlinePos(), m_width, m.lineWidth()),
                         painter.pen().color());
    }
}
