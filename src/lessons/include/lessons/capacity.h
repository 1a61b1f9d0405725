// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace lessons {

// The most a lesson may hold, in bytes of the file. Anything larger is refused before it is read.
inline constexpr std::size_t LessonCapacity = std::size_t{16} * 1024 * 1024;

// What the lesson view is given at most. Its cost grows with lines and with unbroken runs, not
// with bytes: every line is a block of its own (a few hundred bytes and microseconds each), a
// line is laid out whole, and a run with nowhere to break is wrapped at a cost that grows with
// the square of its length. Within these limits any text opens in about a second and a few
// hundred megabytes; a 16 MiB text of ordinary lines (64 bytes or more on average) fits.
struct ViewCapacity {
    std::size_t bytes;         // of the file
    std::size_t lines;         // as the view counts them: breaks + 1
    std::size_t lineBytes;     // the longest line, without its break
    std::size_t unbrokenBytes; // the longest run without a space, tab or line break
};

inline constexpr ViewCapacity LessonViewCapacity{LessonCapacity, std::size_t{256} * 1024,
                                                 std::size_t{512} * 1024, std::size_t{2} * 1024};

// Whether the text the view would show (the file's bytes up to the first NUL) stays within
// `capacity`. CR LF, a lone CR and a lone LF each count as one line break.
bool fitsView(std::string_view bytes, const ViewCapacity &capacity = LessonViewCapacity);

} // namespace lessons
