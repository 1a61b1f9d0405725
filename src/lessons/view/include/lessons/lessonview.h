// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

class QPlainTextEdit;
class QTextDocument;

namespace lessons {

// Lessons' texts in one view. A view that holds exactly the lesson's text already, user edits
// included, is to be left alone: caret, selection and scroll position stay, so reopening a
// lesson keeps the reader's place. Otherwise the text is replaced (shown up to its first NUL)
// and the view starts at its first line with nothing to undo.
class LessonViewText final {
public:
    explicit LessonViewText(QPlainTextEdit &view) : m_view(view) {}

    // Whether the view holds exactly the text of `bytes` (as read from the file: Windows-1254,
    // any line breaks), user edits included.
    bool holds(std::string_view bytes) const;
    // Gives the view the text of `bytes`.
    void replace(std::string_view bytes);

private:
    QString currentText() const;

    QPlainTextEdit &m_view;
    // What was last given to the view, and the document's revision right after: while the
    // revision is unchanged the view still holds exactly that, and reading the whole document
    // back (a copy of every character) is not needed to compare.
    QString m_given;
    const QTextDocument *m_document = nullptr;
    int m_revision = -1;
};

} // namespace lessons
