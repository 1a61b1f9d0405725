// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/capacity.h"

#include <algorithm>
#include <cstring>

bool lessons::fitsView(std::string_view bytes, const ViewCapacity &capacity) {
    if (const void *nul = std::memchr(bytes.data(), '\0', bytes.size()))
        bytes = bytes.substr(0, std::size_t(static_cast<const char *>(nul) - bytes.data()));
    if (bytes.size() > capacity.bytes)
        return false;

    std::size_t lines = 1;
    std::size_t lineStart = 0; // index of the first byte of the current line
    std::size_t runStart = 0;  // index of the first byte of the current unbroken run
    std::size_t longestLine = 0;
    std::size_t longestRun = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == ' ' || c == '\t') {
            // A space ends the run but not the line, so lineStart stays: "ab cde" has runs of 2
            // and 3 bytes in a line of 6.
            longestRun = std::max(longestRun, i - runStart);
            runStart = i + 1;
        } else if (c == '\r' || c == '\n') {
            longestRun = std::max(longestRun, i - runStart);
            longestLine = std::max(longestLine, i - lineStart);
            if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
                ++i; // one break, as the view counts it
            ++lines;
            lineStart = runStart = i + 1;
        }
    }
    // No break closes the last line, so it is measured here; empty text is one line of length 0.
    longestRun = std::max(longestRun, size - runStart);
    longestLine = std::max(longestLine, size - lineStart);
    return lines <= capacity.lines && longestLine <= capacity.lineBytes &&
           longestRun <= capacity.unbrokenBytes;
}
