#include "lessons/lessonview.h"

#include "lessons/windows1254.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The document keeps a block separator (U+2029) for every line break and every other
// character as it is; the file's text is brought into that form so both sides compare alike.
QString documentForm(std::string_view text) {
    std::u16string units = lessons::decodeWindows1254(text);
    std::size_t out = 0;
    for (std::size_t in = 0; in < units.size(); ++in) {
        if (units[in] == u'\r' && in + 1 < units.size() && units[in + 1] == u'\n') {
            units[out++] = QChar::ParagraphSeparator;
            ++in;
        } else {
            units[out++] = units[in];
        }
    }
    return QString::fromUtf16(units.data(), qsizetype(out));
}

} // namespace

void lessons::putLessonText(QPlainTextEdit &view, std::string_view text) {
    QString wanted = documentForm(text);
    if (wanted == view.document()->toRawText())
        return;
    if (const qsizetype nul = wanted.indexOf(QChar(u'\0')); nul >= 0)
        wanted.truncate(nul);
    view.setPlainText(wanted);
}
