// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace lessons {

// A lesson's bytes as the view's document holds them, in one pass: decoded from Windows-1254,
// and every line break (CR LF, lone LF, lone CR) one block separator (U+2029), which is the
// form the view's text is compared in. The same text as the two steps done one after the other,
// every line break made CR LF and then each byte decoded, with each CR LF then taken as one
// break (the tests check it against those steps, written out in tests/support).
//
// `out` has room for bytes.size() units (a text never grows); returns the number written.
std::size_t toDocumentText(std::string_view bytes, char16_t *out);

// Whether toDocumentText(bytes) would be exactly `text`. Converts piece by piece into a small
// buffer and stops at the first difference, so a text compared with the one it already is
// costs no copy of it, and one that differs usually costs next to nothing.
bool documentTextEquals(std::string_view bytes, std::u16string_view text);

} // namespace lessons
