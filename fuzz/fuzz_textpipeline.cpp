// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The bytes of a lesson file on their way to the view: line breaks rewritten, decoded, brought
// into the document's form, measured against the view's capacity. Any byte sequence is a
// possible lesson, so the invariants must hold for all of them.

#include "lessons/capacity.h"
#include "lessons/documenttext.h"
#include "lessons/windows1254.h"
#include "support/reference.h"

#include <algorithm>
#include <vector>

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

// The document's form made the long way: every CR LF of the rewritten, decoded text one U+2029.
std::u16string documentFormOf(const std::string &rewritten) {
    const std::u16string units = reference::decodeWindows1254(rewritten);
    std::u16string form;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'\r') {
            require(i + 1 < units.size() && units[i + 1] == u'\n');
            form += u'\u2029';
            ++i;
        } else {
            form += units[i];
        }
    }
    return form;
}

// The capacity's measures taken the plain way, line by line.
bool fitsPlainly(const std::string &input, const std::string &rewritten,
                 const lessons::ViewCapacity &capacity) {
    const std::string shown = rewritten.substr(0, rewritten.find('\0'));
    std::size_t lines = 0, longestLine = 0, longestRun = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(shown.find("\r\n", start), shown.size());
        const std::string line = shown.substr(start, end - start);
        ++lines;
        longestLine = std::max(longestLine, line.size());
        std::size_t run = 0;
        for (const char c : line) {
            run = c == ' ' || c == '\t' ? 0 : run + 1;
            longestRun = std::max(longestRun, run);
        }
        if (end == shown.size())
            break;
        start = end + 2;
    }
    return std::min(input.size(), input.find('\0')) <= capacity.bytes && lines <= capacity.lines &&
           longestLine <= capacity.lineBytes && longestRun <= capacity.unbrokenBytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string input(reinterpret_cast<const char *>(data), size);

    std::string text = input;
    const char *buffer = text.data();
    reference::rewriteLineBreaks(text);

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
    reference::rewriteLineBreaks(text);
    require(text == once && text.data() == rewrittenBuffer);

    // One unit per byte: nothing of the text is dropped or merged on its way to the view.
    require(reference::decodeWindows1254(text).size() == text.size());

    // The one-pass form is the long way's, unit for unit, and never writes past its room.
    std::vector<char16_t> out(input.size());
    const std::size_t written = lessons::toDocumentText(input, out.data());
    require(written <= input.size());
    const std::u16string form = documentFormOf(text);
    require(std::u16string(out.data(), written) == form);

    // Comparing piece by piece agrees with comparing whole texts.
    require(lessons::documentTextEquals(input, form));
    if (!form.empty()) {
        require(!lessons::documentTextEquals(input, std::u16string_view(form).substr(1)));
        std::u16string changed = form;
        changed[changed.size() / 2] ^= 1;
        require(!lessons::documentTextEquals(input, changed));
    }
    require(!lessons::documentTextEquals(input, form + u'x'));

    // The capacity, with limits small enough for short inputs to reach each of them.
    for (const lessons::ViewCapacity capacity :
         {lessons::LessonViewCapacity, lessons::ViewCapacity{64, 4, 16, 5},
          lessons::ViewCapacity{1000, 3, 1000, 1000}, lessons::ViewCapacity{1000, 1000, 1000, 2}})
        require(lessons::fitsView(input, capacity) == fitsPlainly(input, text, capacity));
    return 0;
}
