// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/windows1254.h"

#include <array>
#include <cstddef>

namespace {

// The Turkish code page is Latin-1 with the 0x80-0x9F block of the Windows code pages and six
// letters of Latin-1's Icelandic set swapped for Turkish ones. Checked against glibc's iconv.
constexpr std::array<char16_t, 256> makeTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<char16_t>(byte);

    // 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D and 0x9E are undefined and keep their own value.
    table[0x80] = u'\u20AC'; // EURO SIGN
    table[0x82] = u'\u201A'; // SINGLE LOW-9 QUOTATION MARK
    table[0x83] = u'\u0192'; // LATIN SMALL LETTER F WITH HOOK
    table[0x84] = u'\u201E'; // DOUBLE LOW-9 QUOTATION MARK
    table[0x85] = u'\u2026'; // HORIZONTAL ELLIPSIS
    table[0x86] = u'\u2020'; // DAGGER
    table[0x87] = u'\u2021'; // DOUBLE DAGGER
    table[0x88] = u'\u02C6'; // MODIFIER LETTER CIRCUMFLEX ACCENT
    table[0x89] = u'\u2030'; // PER MILLE SIGN
    table[0x8A] = u'\u0160'; // LATIN CAPITAL LETTER S WITH CARON
    table[0x8B] = u'\u2039'; // SINGLE LEFT-POINTING ANGLE QUOTATION MARK
    table[0x8C] = u'\u0152'; // LATIN CAPITAL LIGATURE OE
    table[0x91] = u'\u2018'; // LEFT SINGLE QUOTATION MARK
    table[0x92] = u'\u2019'; // RIGHT SINGLE QUOTATION MARK
    table[0x93] = u'\u201C'; // LEFT DOUBLE QUOTATION MARK
    table[0x94] = u'\u201D'; // RIGHT DOUBLE QUOTATION MARK
    table[0x95] = u'\u2022'; // BULLET
    table[0x96] = u'\u2013'; // EN DASH
    table[0x97] = u'\u2014'; // EM DASH
    table[0x98] = u'\u02DC'; // SMALL TILDE
    table[0x99] = u'\u2122'; // TRADE MARK SIGN
    table[0x9A] = u'\u0161'; // LATIN SMALL LETTER S WITH CARON
    table[0x9B] = u'\u203A'; // SINGLE RIGHT-POINTING ANGLE QUOTATION MARK
    table[0x9C] = u'\u0153'; // LATIN SMALL LIGATURE OE
    table[0x9F] = u'\u0178'; // LATIN CAPITAL LETTER Y WITH DIAERESIS

    table[0xD0] = u'\u011E'; // Ğ
    table[0xDD] = u'\u0130'; // İ
    table[0xDE] = u'\u015E'; // Ş
    table[0xF0] = u'\u011F'; // ğ
    table[0xFD] = u'\u0131'; // ı
    table[0xFE] = u'\u015F'; // ş
    return table;
}

constexpr std::array<char16_t, 256> Windows1254 = makeTable();

static_assert(Windows1254[0x7F] == u'\x7F' && Windows1254[0xFF] == u'\xFF');

} // namespace

const std::array<char16_t, 256> lessons::detail::Windows1254Units = Windows1254;
