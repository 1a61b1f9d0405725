#include "widgets/clicklabel.h"

#include "widgets/labelstyle.h"

#include <QPainter>

ClickLabel::ClickLabel(const QString &text, const LabelStyle &style, QWidget *parent)
    : ClickArea(parent), m_text(text), m_style(style) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

QSize ClickLabel::sizeHint() const {
    return {m_style.metrics.horizontalAdvance(m_text), m_style.lineHeight};
}

void ClickLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setFont(m_style.font);
    painter.setPen(m_style.color.isValid() ? m_style.color : palette().windowText().color());
    painter.drawText(0, m_style.metrics.ascent(), m_text);
}
