// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/clickarea.h"

#include <QPixmap>

// A picture drawn at the control's size (stretched when the control is larger than the picture).
// A pixmap with a device pixel ratio is laid out at its size in logical pixels.
class Picture final : public ClickArea {
    Q_OBJECT
public:
    Picture(QPixmap pixmap, QWidget *parent);

    // The bitmap `resource` (":/logo.bmp") drawn for a screen of `devicePixelRatio`: the plain
    // one at 1, above it the drawing at twice the size ("logo@2x.bmp") where there is one, which
    // is then shown 1:1 at 200 % and smoothly scaled down at fractional ratios. Only the one
    // that is needed is decoded.
    static QPixmap forScale(const char *resource, qreal devicePixelRatio);

    const QPixmap &pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
