#include "widgets/picture.h"

#include <QPainter>

Picture::Picture(const QPixmap &pixmap, QWidget *parent) : ClickArea(parent), m_pixmap(pixmap) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(m_pixmap.size());
}

void Picture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
}
