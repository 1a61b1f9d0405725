// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "ana/styles.h"
#include "platform/frameextents.h"

#include <QGlyphRun>
#include <QPixmap>
#include <QWidget>

#include <vector>

// The floor of start-up: the reader's first frame (the contents page, header and footer) drawn
// the cheapest way Qt offers, by one window that paints every text and picture itself, from the
// reader's own tables and in its own fonts. It is placed as the reader's window is, so the two
// frames can be compared pixel for pixel; it has no controls, no clicks and no pointers.
class FloorWindow final : public QWidget {
public:
    explicit FloorWindow(const Styles &styles);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Text {
        QRect rect; // in the window, where the reader's label lies
        QRect clip; // the label as far as its page (or the window) shows it
        QColor background;
        QColor color;
        const LabelStyle *style;
        QGlyphRun glyphs;
    };
    struct Image {
        QRect rect;
        QPixmap pixmap;
    };
    void addText(const QString &text, const LabelStyle &style, QPoint at, QColor background,
                 const QRect &within);

    FrameExtentsRequest m_frameExtents;
    const Styles &m_styles;
    std::vector<Image> m_images;
    std::vector<Text> m_texts;
    bool m_placed = false;
    bool m_made = false;
};
