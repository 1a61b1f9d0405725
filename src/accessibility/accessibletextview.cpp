// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibletextview.h"

#include "accessibility/devicepixels.h"
#include "widgets/textview.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

AccessibleTextView::AccessibleTextView(TextView *view)
    : AccessibleWidget(view, QAccessible::EditableText) {}

TextView *AccessibleTextView::view() const {
    return static_cast<TextView *>(widget());
}

void *AccessibleTextView::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State AccessibleTextView::state() const {
    QAccessible::State st = QAccessibleWidget::state();
    st.multiLine = true;
    st.selectableText = true;
    if (view()->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

QString AccessibleTextView::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Value:
        return view()->toPlainText();
    default:
        return quietText(t);
    }
}

void AccessibleTextView::setText(QAccessible::Text t, const QString &text) {
    if (t != QAccessible::Value)
        QAccessibleWidget::setText(t, text);
    else if (!view()->isReadOnly())
        view()->setPlainText(text);
}

QTextCursor AccessibleTextView::cursorAt(int offset) const {
    QTextCursor cursor(view()->document());
    cursor.setPosition(qBound(0, offset, characterCount()));
    return cursor;
}

void AccessibleTextView::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    const QTextCursor cursor = view()->textCursor();
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleTextView::selectionCount() const {
    return view()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleTextView::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextView::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void AccessibleTextView::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int AccessibleTextView::cursorPosition() const {
    return view()->textCursor().position();
}

void AccessibleTextView::setCursorPosition(int position) {
    view()->setTextCursor(cursorAt(position));
}

QString AccessibleTextView::text(int startOffset, int endOffset) const {
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int AccessibleTextView::characterCount() const {
    // The document's last paragraph separator is no character of the text.
    return view()->document()->characterCount() - 1;
}

QPair<int, int> AccessibleTextView::lineAt(int offset) const {
    const int count = characterCount();
    const QTextBlock block = view()->document()->findBlock(qBound(0, offset, count));
    // A paragraph far from the screen may not be laid out yet; asking for its place lays it out.
    view()->document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (!block.isValid() || !layout || layout->lineCount() == 0)
        return {count, count};
    QTextLine line =
        layout->lineForTextPosition(qBound(0, offset - block.position(), block.length() - 1));
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    const int start = block.position() + line.textStart();
    int end = line.lineNumber() == layout->lineCount() - 1 ? block.position() + block.length()
                                                           : start + line.textLength();
    // A line with text reaches over the empty lines after it, up to the next line with text.
    if (block.length() > 1)
        for (QTextBlock next = block.next();
             next.isValid() && next.position() == end && next.length() == 1 && end < count;
             next = next.next())
            end = next.position() + 1;
    return {start, qMin(end, count)};
}

QString AccessibleTextView::boundedText(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int step, int *startOffset, int *endOffset) const {
    if (boundaryType == QAccessible::LineBoundary) {
        // Lines are the view's own, as wrapped on the screen. A line's offsets run up to the
        // next line with text, its break (the newline, or the space where it wraps) and the
        // empty lines after it included: the line at a line's end is the next line to read,
        // never the same again, and never an empty line, at which a reader walking the lines
        // from one end to the next (Orca 48's flat review) stops. An empty line itself, where
        // the caret stands on it, spans its newline, which has a place on the screen. A line's
        // text is what it shows, without the break: what a reader speaks for it (nothing, for
        // an empty line), and the characters a reader places on the screen.
        QPair<int, int> bounds = lineAt(offset);
        if (step < 0)
            bounds = bounds.first > 0 ? lineAt(bounds.first - 1) : QPair<int, int>{0, 0};
        else if (step > 0)
            bounds = bounds.second < characterCount()
                         ? lineAt(bounds.second)
                         : QPair<int, int>{characterCount(), characterCount()};
        *startOffset = bounds.first;
        *endOffset = bounds.second;
        const int shown =
            QAccessible::qAccessibleTextBoundaryHelper(cursorAt(bounds.first), boundaryType).second;
        return text(bounds.first, qBound(bounds.first, shown, bounds.second));
    }
    QPair<int, int> bounds =
        QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundaryType);
    if (step < 0 && bounds.first > 0)
        bounds =
            QAccessible::qAccessibleTextBoundaryHelper(cursorAt(bounds.first - 1), boundaryType);
    else if (step < 0)
        bounds = {0, 0};
    else if (step > 0 && bounds.second < characterCount())
        bounds = QAccessible::qAccessibleTextBoundaryHelper(cursorAt(bounds.second), boundaryType);
    else if (step > 0)
        bounds = {characterCount(), characterCount()};
    *startOffset = bounds.first;
    *endOffset = bounds.second;
    return text(bounds.first, bounds.second);
}

QString AccessibleTextView::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const {
    return boundedText(offset, boundaryType, -1, startOffset, endOffset);
}

QString AccessibleTextView::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const {
    return boundedText(offset, boundaryType, 1, startOffset, endOffset);
}

QString AccessibleTextView::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const {
    return boundedText(offset, boundaryType, 0, startOffset, endOffset);
}

QRect AccessibleTextView::characterRect(int offset) const {
    const QRect drawn = view()->characterRect(offset);
    if (drawn.isEmpty())
        return {};
    const QRect viewport = view()->viewport()->rect();
    const QPoint origin = view()->viewport()->mapToGlobal(QPoint(0, 0));
    // Of a line cut by the view's edge, only the part the view shows is on the screen.
    const QRect shown(QPoint(drawn.left(), qMax(drawn.top(), viewport.top())),
                      QPoint(drawn.right(), qMin(drawn.bottom(), viewport.bottom())));
    if (shown.height() > 0)
        return accessibility::toDevicePixels(widget(), shown.translated(origin));
    // Scrolled out of the view, the character is nowhere on the screen: it has no size. Where
    // the view ends something else is drawn (the footer), and a reader that clips by the
    // window (Orca's flat review) would review the character there and click that. Outside the
    // window, no reader finds it; above the window for what comes before the view and below it
    // for what follows, a reader that searches the text by height (the same flat review) still
    // finds the lines in view in their order.
    const QRect window = view()->window()->frameGeometry();
    const int y = drawn.bottom() < viewport.top() ? window.top() - 1 : window.bottom() + 2;
    return accessibility::toDevicePixels(widget(), {origin.x() + drawn.left(), y, 0, 0});
}

int AccessibleTextView::offsetAtPoint(const QPoint &point) const {
    const QPoint logical = accessibility::fromDevicePixels(widget(), point);
    return view()->characterAt(view()->viewport()->mapFromGlobal(logical));
}

void AccessibleTextView::scrollToSubstring(int, int) {
    // Scrolling there would move the caret, which only the reader's own keys move.
}

QString AccessibleTextView::attributes(int, int *startOffset, int *endOffset) const {
    // One font and colour throughout: no attribute sets a run apart. The text is Turkish
    // whatever the desktop's language; a reader that speaks by the text's language (Orca) then
    // takes a Turkish voice.
    *startOffset = 0;
    *endOffset = characterCount();
    return QStringLiteral("language:tr-TR;");
}

void AccessibleTextView::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void AccessibleTextView::insertText(int offset, const QString &text) {
    replaceText(offset, offset, text);
}

void AccessibleTextView::replaceText(int startOffset, int endOffset, const QString &text) {
    if (view()->isReadOnly())
        return;
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
