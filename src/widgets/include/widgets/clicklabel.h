// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/clickarea.h"
#include "widgets/labelstyle.h"

#include <QGlyphRun>
#include <QString>

// One line of text, sized to it and painted over the parent's background colour. Paints
// itself instead of being a QLabel: it has no layout, rich text or font propagation to pay for.
class ClickLabel final : public ClickArea {
    Q_OBJECT
public:
    ClickLabel(const QString &text, LabelStyle style, QWidget *parent);

    const QString &text() const { return m_text; }
    const LabelStyle &style() const { return m_style; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    // A copy: its fonts and colour are shared with the style's, and the label outlives nothing.
    const LabelStyle m_style;
    // Placed once: measuring and painting a title share the same glyphs and positions.
    QGlyphRun m_glyphs;
    int m_width = 0;
    bool m_drawsText = false; // the font lacks glyphs: drawn as text, with Qt's fallback
};
