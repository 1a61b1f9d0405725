// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace lessons {

namespace detail {
extern const std::array<char16_t, 256> Windows1254Units;
} // namespace detail

inline char16_t decodeWindows1254Byte(unsigned char byte) {
    return detail::Windows1254Units[byte];
}

} // namespace lessons
