// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "accessibility/accessiblewidget.h"

class TextView;

// A text view as a screen reader sees it: Qt's own interface for a plain text view places
// every character on the first line of its paragraph, so a reader that goes by position (flat
// review) puts the paragraphs' first lines side by side. This one tells each character's
// place on the screen, and which character lies at a point. Otherwise it is what Qt offers:
// read-only or editable text, with a caret and a selection.
class AccessibleTextView final : public AccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextView(TextView *view);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editable text: the lesson view can be typed in, and so through a screen reader.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextView *view() const;
    QTextCursor cursorAt(int offset) const;
    // The screen line that holds `offset`: its first character and the first of the next line
    // with text (of the next line, for an empty one).
    QPair<int, int> lineAt(int offset) const;
    QString boundedText(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                        int *startOffset, int *endOffset) const;
};
