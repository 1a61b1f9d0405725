// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/lessonview.h"

#include "lessons/documenttext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

bool lessons::LessonViewText::holds(std::string_view bytes) const {
    // The document keeps a block separator (U+2029) for every line break and every other
    // character as it is; the file's text is brought into that form so both sides compare alike.
    const QString current = currentText();
    return documentTextEquals(
        bytes, std::u16string_view(reinterpret_cast<const char16_t *>(current.constData()),
                                   std::size_t(current.size())));
}

void lessons::LessonViewText::replace(std::string_view bytes) {
    QString wanted(qsizetype(bytes.size()), Qt::Uninitialized);
    wanted.truncate(qsizetype(toDocumentText(bytes, reinterpret_cast<char16_t *>(wanted.data()))));
    if (const qsizetype nul = wanted.indexOf(QChar(u'\0')); nul >= 0)
        wanted.truncate(nul);
    m_view.setPlainText(wanted);
    m_given = wanted;
    m_document = m_view.document();
    m_revision = m_document->revision();
}

QString lessons::LessonViewText::currentText() const {
    const QTextDocument *document = m_view.document();
    if (document == m_document && document->revision() == m_revision)
        return m_given;
    return document->toRawText();
}
