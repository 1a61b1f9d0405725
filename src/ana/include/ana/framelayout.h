// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <array>
#include <string_view>

// The window's header and footer as the layout places them: what TForm1 makes its controls of,
// and what the start-up benchmark's floor draws, so both show the same frame.
namespace framelayout {

// The layout's own client size; the first show replaces it by an outer 800 x 600.
inline constexpr QSize LayoutClientSize{800, 529};
inline constexpr QRect OuterGeometry{0, 0, 800, 600};
// Where each page lies in the window.
inline constexpr QRect PageRect{0, 76, 793, 446};

// A header picture; an empty size keeps the picture's own.
struct HeaderPicture {
    const char *name;
    const char *resource;
    int left;
    int top;
    QSize size;
};
inline constexpr HeaderPicture Logo{"Image12", ":/logo.bmp", 78, 7, {}};
inline constexpr HeaderPicture Banner{"Image6", ":/banner.bmp", 384, 8, {}};
inline constexpr HeaderPicture TopLine{"Image11", ":/separator.bmp", 0, 74, {793, 2}};
inline constexpr HeaderPicture BottomLine{"Image10", ":/separator.bmp", 0, 522, {793, 2}};
// In the order they are made, the order they are stacked in.
inline constexpr std::array<HeaderPicture, 4> HeaderPictures{Logo, Banner, TopLine, BottomLine};

enum class FooterFace { Regular, Bold };
struct FooterText {
    const char *name;
    std::u16string_view text;
    FooterFace face;
    int left;
    int top;
};
inline constexpr FooterText CreditLine{"Label1",
                                       u"Tolvarin Web Programlama Dersleri - www.tolvarin.com",
                                       FooterFace::Regular, 21, 528};
inline constexpr FooterText ContentsCommand{"Label54", u"İÇİNDEKİLER", FooterFace::Bold, 588, 529};
inline constexpr FooterText ExitCommand{"Label55", u"CIKIŞ", FooterFace::Bold, 716, 529};
inline constexpr std::array<FooterText, 3> FooterTexts{CreditLine, ContentsCommand, ExitCommand};

} // namespace framelayout
