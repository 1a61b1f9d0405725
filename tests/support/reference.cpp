// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "support/reference.h"

#include "lessons/windows1254.h"

#include <cstddef>

namespace {

// Number of lone CRs and lone LFs: each of them needs one byte more to become CR LF.
std::size_t countLoneBreaks(const std::string &text) {
    std::size_t lone = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '\r') {
            if (i + 1 < size && text[i + 1] == '\n')
                ++i; // a CR LF pair is already what the view wants
            else
                ++lone;
        } else if (text[i] == '\n') {
            ++lone; // a LF after a CR was skipped with its CR above
        }
    }
    return lone;
}

} // namespace

void reference::rewriteLineBreaks(std::string &text) {
    // Most lesson files are written with CR LF already; scanning first spares them the copy.
    const std::size_t lone = countLoneBreaks(text);
    if (lone == 0)
        return;

    std::string rewritten;
    rewritten.reserve(text.size() + lone);
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            rewritten += "\r\n";
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
        } else {
            rewritten += c;
        }
    }
    text.swap(rewritten);
}

std::u16string reference::decodeWindows1254(std::string_view bytes) {
    std::u16string units(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        units[i] = lessons::decodeWindows1254Byte(static_cast<unsigned char>(bytes[i]));
    return units;
}
