// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

// The text pipeline written the plain way, one step at a time, for the tests and the fuzz target
// to check the program's one-pass version against. Not part of the program.

#include <string>
#include <string_view>

namespace reference {

// Turns every line break (CR LF, lone LF, lone CR) into CR LF, in place. A text without a lone CR
// or LF is left alone: no copy is made and the buffer is not touched.
void rewriteLineBreaks(std::string &text);

// One UTF-16 unit per byte. The bytes the code page leaves undefined keep their own value
// (U+0081, U+008D, ...), as the platform's own converters do, so no byte is ever lost.
std::u16string decodeWindows1254(std::string_view bytes);

} // namespace reference
