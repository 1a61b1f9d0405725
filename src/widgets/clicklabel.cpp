#include "widgets/clicklabel.h"

#include "widgets/labelstyle.h"

#include <QPainter>
#include <QtMath>

ClickLabel::ClickLabel(const QString &text, const LabelStyle &style, QWidget *parent)
    : ClickArea(parent), m_text(text), m_style(style), m_glyphs(text) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_glyphs.setTextFormat(Qt::PlainText);
    m_glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    m_glyphs.prepare(QTransform(), m_style.font);
    resize(sizeHint());
}

QSize ClickLabel::sizeHint() const {
    return {qCeil(m_glyphs.size().width()), m_style.lineHeight};
}

void ClickLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setFont(m_style.font);
    painter.setPen(m_style.color.isValid() ? m_style.color : palette().windowText().color());
    painter.drawStaticText(0, 0, m_glyphs);
}
