// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/textview.h"

#include "widgets/linepitchlayout.h"

#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

TextView::TextView(const QFont &font, int lineHeight, QColor pageColour, QColor textColour,
                   Wrap wrap, VerticalBar bar, QWidget *parent)
    : QPlainTextEdit(parent) {
    if (lineHeight > 0) {
        // The view's own document, laid out by ours. (A new document would move the view's caret,
        // and a screen reader would hear of a caret in a view it cannot see yet.) Given again,
        // the document stays; the view takes up the new layout.
        document()->setDocumentLayout(new LinePitchLayout(document(), lineHeight));
        setDocument(document());
    }
    setFrameShape(QFrame::NoFrame);
    setFont(font);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(wrap == Wrap::WordsThenAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                    : QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, pageColour);
        pal.setColor(group, QPalette::Window, pageColour);
        pal.setColor(group, QPalette::Text, textColour);
    }
    // Unfocused, the selection is drawn like plain text: invisible, as the reader expects.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pageColour);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, textColour);
    setPalette(pal);

    if (bar == VerticalBar::Always) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_barAlways = true;
        // Nothing to scroll yet. The flag alone: setEnabled() would tell a screen reader of a
        // change in a view that nobody sees yet.
        verticalScrollBar()->setAttribute(Qt::WA_Disabled);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
            if (isVisible())
                updateBarEnabled();
        });
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void TextView::updateBarEnabled() {
    // A bar that is always there but has nothing to scroll is shown inactive.
    QScrollBar *bar = verticalScrollBar();
    bar->setEnabled(bar->maximum() > bar->minimum());
}

void TextView::setTextWhenShown(const QString &text) {
    if (isVisible())
        setPlainText(text);
    else
        m_textWhenShown = text;
}

void TextView::showEvent(QShowEvent *event) {
    // Nothing has been drawn yet: the first frame has the text and the bar as they should be.
    if (!m_textWhenShown.isNull())
        setPlainText(std::exchange(m_textWhenShown, QString()));
    if (m_barAlways)
        updateBarEnabled();
    QPlainTextEdit::showEvent(event);
}

QRect TextView::characterRect(int position) const {
    const QTextBlock block = document()->findBlock(position);
    if (position < 0 || !block.isValid() || position >= document()->characterCount())
        return {};
    // A paragraph's layout has its own origin at 0,0; the view stacks the paragraphs from the
    // first one on the screen, which this geometry includes. The view lays out a paragraph only
    // once it has come near the screen; the geometry lays it out first, so that the lines are
    // there for one far beyond the view as well.
    const QPointF blockOrigin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLayout *layout = block.layout();
    const QPointF origin = blockOrigin + layout->position();
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(inBlock);
    // The line's last character (a newline, the space before a wrap) has nothing after it on
    // the line: it is as wide as it is drawn, or one pixel.
    const qreal right = qMax(line.cursorToX(inBlock + 1), left + 1);
    return QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height())
        .toAlignedRect();
}

int TextView::characterAt(QPoint point) const {
    if (!viewport()->rect().contains(point))
        return -1;
    // The cursor nearest to the point lies before or after the character under it.
    const int cursor = cursorForPosition(point).position();
    for (int position : {cursor, cursor - 1})
        if (characterRect(position).contains(point))
            return position;
    return -1;
}
