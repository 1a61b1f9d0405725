#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lessons {

namespace detail {
extern const std::array<char16_t, 256> Windows1254Units;
} // namespace detail

inline char16_t decodeWindows1254Byte(unsigned char byte) {
    return detail::Windows1254Units[byte];
}

// One UTF-16 unit per byte. The bytes the code page leaves undefined keep their own value
// (U+0081, U+008D, ...), as the platform's own converters do, so no byte is ever lost.
std::u16string decodeWindows1254(std::string_view bytes);

} // namespace lessons
