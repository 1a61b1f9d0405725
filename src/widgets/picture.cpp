// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/picture.h"

#include "widgets/bitmap.h"

#include <QFile>
#include <QPainter>

Picture::Picture(QPixmap pixmap, QWidget *parent) : ClickArea(parent), m_pixmap(std::move(pixmap)) {
    // Not marked opaque, as the labels are not: see ClickLabel.
    resize(m_pixmap.deviceIndependentSize().toSize());
}

QPixmap Picture::forScale(const char *resource, qreal devicePixelRatio) {
    QString path = QString::fromLatin1(resource);
    if (devicePixelRatio > 1.0) {
        QString fine = path;
        fine.insert(fine.lastIndexOf(u'.'), u"@2x");
        if (QFile::exists(fine)) {
            QPixmap pixmap = QPixmap::fromImage(readBitmap(fine));
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap::fromImage(readBitmap(path));
}

void Picture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Where the picture's pixels are not the screen's (a 2x drawing at 150 %, a 1x one at 200 %),
    // it is resampled smoothly instead of repeating or dropping whole pixels.
    if (m_pixmap.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}
