// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/documenttext.h"

#include "lessons/windows1254.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define PHPD_DOCUMENT_TEXT_SSE2 1
#endif

namespace {

constexpr char16_t BlockSeparator = u'\u2029';

#ifdef PHPD_DOCUMENT_TEXT_SSE2

int lowestBit(unsigned mask) {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index;
    _BitScanForward(&index, mask);
    return int(index);
#else
    return __builtin_ctz(mask);
#endif
}

// The six Turkish letters where Windows-1254 differs from Latin-1 above 0x9F: each becomes
// U+01xx, so their low bytes are swapped and their high bytes set, on the sixteen bytes at once
// before they are widened.
struct Widened {
    __m128i low;
    __m128i upper;
};

Widened widenTurkish(__m128i block) {
    struct Patch {
        unsigned char latin1;
        unsigned char turkishLow; // the high byte is 0x01
    };
    static constexpr Patch Patches[] = {{0xD0, 0x1E}, {0xDD, 0x30}, {0xDE, 0x5E},
                                        {0xF0, 0x1F}, {0xFD, 0x31}, {0xFE, 0x5F}};
    __m128i lowBytes = block;
    __m128i letters = _mm_setzero_si128();
    for (const Patch &p : Patches) {
        const __m128i hit = _mm_cmpeq_epi8(block, _mm_set1_epi8(char(p.latin1)));
        lowBytes = _mm_or_si128(_mm_andnot_si128(hit, lowBytes),
                                _mm_and_si128(hit, _mm_set1_epi8(char(p.turkishLow))));
        letters = _mm_or_si128(letters, hit);
    }
    const __m128i highBytes = _mm_and_si128(letters, _mm_set1_epi8(1));
    return {_mm_unpacklo_epi8(lowBytes, highBytes), _mm_unpackhi_epi8(lowBytes, highBytes)};
}

#endif

} // namespace

std::size_t lessons::toDocumentText(std::string_view bytes, char16_t *out) {
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    std::size_t o = 0;

#ifdef PHPD_DOCUMENT_TEXT_SSE2
    // Sixteen bytes at a time: widened as Latin-1, the Turkish letters patched, stored whole; a
    // line break ends the block early, and the stores after it overwrite what went past it. The
    // output never runs ahead of the input, so the stores stay inside `out`.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i topThree = _mm_set1_epi8(char(0xE0));
    const __m128i c1Block = _mm_set1_epi8(char(0x80));
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const auto breaks = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        const auto high = unsigned(_mm_movemask_epi8(block));
        const int span = breaks ? lowestBit(breaks) : 16;

        const unsigned c1 = high ? unsigned(_mm_movemask_epi8(
                                       _mm_cmpeq_epi8(_mm_and_si128(block, topThree), c1Block)))
                                 : 0;
        if (c1 & ((1u << span) - 1u)) {
            // 0x80-0x9F, rare in text: these go through the table.
            for (int k = 0; k < span; ++k)
                out[o + std::size_t(k)] = decodeWindows1254Byte(in[i + std::size_t(k)]);
        } else {
            const Widened units =
                high ? widenTurkish(block)
                     : Widened{_mm_unpacklo_epi8(block, zero), _mm_unpackhi_epi8(block, zero)};
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + o), units.low);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + o + 8), units.upper);
        }
        i += std::size_t(span);
        o += std::size_t(span);
        if (breaks) {
            out[o++] = BlockSeparator;
            i += in[i] == '\r' && i + 1 < size && in[i + 1] == '\n' ? 2 : 1;
        }
    }
#endif

    while (i < size) {
        const unsigned char c = in[i++];
        if (c == '\r') {
            out[o++] = BlockSeparator;
            if (i < size && in[i] == '\n')
                ++i;
        } else if (c == '\n') {
            out[o++] = BlockSeparator;
        } else {
            out[o++] = decodeWindows1254Byte(c);
        }
    }
    return o;
}

bool lessons::documentTextEquals(std::string_view bytes, std::u16string_view text) {
    // Fewer units than bytes come out only where CR LF pairs merge: a text longer than the
    // bytes can never be theirs.
    if (text.size() > bytes.size())
        return false;
    constexpr std::size_t Piece = 2048;
    char16_t buffer[Piece];
    std::size_t done = 0;
    while (!bytes.empty()) {
        std::size_t take = std::min(Piece, bytes.size());
        // A CR LF pair is never cut in two: the CR would count as a break of its own.
        if (take < bytes.size() && bytes[take - 1] == '\r' && bytes[take] == '\n')
            --take;
        const std::size_t n = toDocumentText(bytes.substr(0, take), buffer);
        if (n > text.size() - done ||
            std::memcmp(buffer, text.data() + done, n * sizeof(char16_t)) != 0)
            return false;
        done += n;
        bytes.remove_prefix(take);
    }
    return done == text.size();
}
