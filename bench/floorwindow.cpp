// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "floorwindow.h"

#include "ana/framelayout.h"
#include "lessons/catalogue.h"
#include "platform/outergeometry.h"
#include "platform/windowplacement.h"
#include "widgets/picture.h"

#include <QPainter>
#include <QShowEvent>
#include <QtMath>

#include <algorithm>

namespace {

// The window's flags and layout size are set before the frame extents are asked for, as the
// reader does, so the window manager answers for the same window.
QWidget *prepared(QWidget *window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(framelayout::LayoutClientSize);
    return window;
}

} // namespace

FloorWindow::FloorWindow(const Styles &styles) : m_frameExtents(prepared(this)), m_styles(styles) {
    setWindowTitle(QStringLiteral("Tolvarin Offline Javascript Dersler"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void FloorWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || m_made)
        return;
    m_made = true;
    fitOwnDecorations(this, framelayout::OuterGeometry.size());
    // What the reader makes while the window manager maps the window: the pictures and texts.
    const qreal ratio = devicePixelRatioF();
    for (const framelayout::HeaderPicture &p : framelayout::HeaderPictures) {
        QPixmap pixmap = Picture::forScale(p.resource, ratio);
        const QSize size = p.size.isEmpty() ? pixmap.deviceIndependentSize().toSize() : p.size;
        m_images.push_back({QRect(QPoint(p.left, p.top), size), std::move(pixmap)});
    }
    for (const framelayout::FooterText &t : framelayout::FooterTexts)
        addText(QStringView(t.text).toString(),
                t.face == framelayout::FooterFace::Bold ? m_styles.verdana13Bold
                                                        : m_styles.verdana13,
                {t.left, t.top}, Qt::white, rect());
    // The titles overlap where two share a row: the later control name lies on top.
    std::vector<const lessons::LessonTitle *> titles;
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue())
        titles.push_back(&title);
    std::ranges::sort(titles, {}, &lessons::LessonTitle::label);
    const QPoint page = framelayout::PageRect.topLeft();
    for (const lessons::LessonTitle *title : titles)
        addText(QString::fromUtf8(title->caption.data(), qsizetype(title->caption.size())),
                title->style == lessons::TitleStyle::Heading ? m_styles.heading : m_styles.item,
                page + QPoint(title->left, title->top), m_styles.pageColour, framelayout::PageRect);
}

void FloorWindow::addText(const QString &text, const LabelStyle &style, QPoint at,
                          QColor background, const QRect &within) {
    const QList<quint32> indexes = style.raw.glyphIndexesForString(text);
    const QList<QPointF> advances = style.raw.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    const qreal baseline = at.y() + style.metrics.ascent();
    for (const QPointF &advance : advances) {
        positions.append(QPointF(at.x() + x, baseline));
        x += advance.x();
    }
    const QRect rect(at, QSize(qCeil(x), style.lineHeight));
    // Cutting glyphs costs even where nothing is cut: only texts whose ink leaves their
    // rectangle are drawn clipped.
    QRectF ink;
    for (qsizetype i = 0; i < indexes.size(); ++i)
        ink |= style.raw.boundingRect(indexes[i]).translated(positions[i]);
    const QRect shown = rect & within;
    Text t{rect,       QRectF(shown).contains(ink) ? QRect() : shown,
           background, style.color.isValid() ? style.color : palette().windowText().color(),
           &style,     {}};
    t.glyphs.setRawFont(style.raw);
    t.glyphs.setGlyphIndexes(indexes);
    t.glyphs.setPositions(positions);
    m_texts.push_back(std::move(t));
}

void FloorWindow::showEvent(QShowEvent *event) {
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        setClientGeometry(this, clientGeometry(framelayout::OuterGeometry, m_frameExtents.result(),
                                               windowPixelRatio(this)));
    }
    QWidget::showEvent(event);
}

void FloorWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(framelayout::PageRect, m_styles.pageColour);
    for (const Image &image : m_images) {
        if (image.pixmap.devicePixelRatio() != devicePixelRatioF())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(image.rect, image.pixmap);
    }
    // Each text over its own background, in the reader's stacking order.
    for (const Text &t : m_texts) {
        // A control paints within its own rectangle only: what its glyphs overhang is cut.
        if (t.clip.isNull())
            painter.setClipping(false);
        else
            painter.setClipRect(t.clip);
        painter.fillRect(t.rect, t.background);
        painter.setPen(t.color);
        painter.drawGlyphRun(QPointF(0, 0), t.glyphs);
        if (t.style->font.underline()) {
            const QFontMetrics &m = t.style->metrics;
            painter.fillRect(QRect(t.rect.left(), t.rect.top() + m.ascent() + m.underlinePos(),
                                   t.rect.width(), m.lineWidth()),
                             t.color);
        }
    }
}
