// The bytes of a lesson file on their way to the view: line breaks rewritten, then decoded.
// Any byte sequence is a possible lesson, so the invariants must hold for all of them.

#include "lessons/linebreaks.h"
#include "lessons/windows1254.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// What the lines of a text are, independently of how they are broken: every break as one LF.
std::string linesOf(const std::string &text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

bool hasLoneBreak(const std::string &text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crWithoutLf = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool lfWithoutCr = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        if (crWithoutLf || lfWithoutCr)
            return true;
    }
    return false;
}

// Every CR LF pair of a rewritten text back to one LF; there is nothing else to undo in it.
std::string crLfToLf(const std::string &rewritten) {
    std::string lines;
    for (std::size_t i = 0; i < rewritten.size(); ++i) {
        if (rewritten[i] == '\r') {
            require(i + 1 < rewritten.size() && rewritten[i + 1] == '\n');
            continue;
        }
        lines += rewritten[i];
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string input(reinterpret_cast<const char *>(data), size);

    std::string text = input;
    const char *buffer = text.data();
    lessons::rewriteLineBreaks(text);

    // No lone CR or LF is left: every CR is followed by LF and every LF follows a CR.
    require(!hasLoneBreak(text));
    // The same lines, broken the one way the view wants.
    require(crLfToLf(text) == linesOf(input));
    // A text that needed nothing is the very buffer that came in.
    if (!hasLoneBreak(input))
        require(text == input && text.data() == buffer);

    // Rewriting a rewritten text changes nothing and copies nothing.
    const std::string once = text;
    const char *rewrittenBuffer = text.data();
    lessons::rewriteLineBreaks(text);
    require(text == once && text.data() == rewrittenBuffer);

    // One unit per byte: nothing of the text is dropped or merged on its way to the view.
    require(lessons::decodeWindows1254(text).size() == text.size());
    return 0;
}
