#pragma once

#include "widgets/clickarea.h"

#include <QPixmap>

// A picture drawn at the control's size (stretched when the control is larger than the picture).
class Picture final : public ClickArea {
    Q_OBJECT
public:
    Picture(const QPixmap &pixmap, QWidget *parent);

    const QPixmap &pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
