#pragma once

#include <string_view>

class QPlainTextEdit;

namespace lessons {

// Puts a lesson's text (Windows-1254, line breaks already CR LF) into the view. A view that
// holds exactly that text already, user edits included, is left alone: caret, selection and
// scroll position stay, so reopening a lesson keeps the reader's place. Otherwise the text is
// replaced (shown up to its first NUL) and the view starts at its first line with nothing to
// undo.
void putLessonText(QPlainTextEdit &view, std::string_view text);

} // namespace lessons
