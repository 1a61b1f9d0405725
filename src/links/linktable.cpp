// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "links/linktable.h"

#include "links/siteurl.h"

#include <vector>

namespace links {
namespace {

// Aliases for the table below. The last four sections have no O entry, so their fourth slot stays
// value-initialised, and its empty control name is where topics() stops.
constexpr auto D = TopicKind::Dersler;
constexpr auto O = TopicKind::Ornekler;
constexpr auto K = TopicKind::Kitaplar;
constexpr auto X = TopicKind::OfflineDersler;

// Neither the column nor the row spacing is uniform, and the first link of FLASH sits 2 px lower
// than its neighbours, so every position is written out rather than computed.
// clang-format off
constexpr std::array<Section, 10> kSections{{
    // title, title control, code, download, row, column, bullet; left, top, title left, top,
    // topic links top to bottom
    {"ASP", "Label56", "asp", 454, 1, 1, "Image13", 50, 26, 64, 24,
     {{{"Label64", D, 68, 38}, {"Label65", O, 68, 54}, {"Label66", K, 68, 70},
       {"Label67", X, 68, 86}}}},
    {"HTML", "Label59", "html", 754, 1, 2, "Image17", 202, 26, 216, 24,
     {{{"Label68", D, 220, 38}, {"Label69", O, 220, 54}, {"Label70", K, 220, 70},
       {"Label71", X, 220, 86}}}},
    {"JAVASCRIPT", "JAVASCRIPT", "javascript", 654, 1, 3, "Image20", 338, 26, 352, 24,
     {{{"Label72", D, 356, 38}, {"Label73", O, 356, 54}, {"Label74", K, 356, 70},
       {"Label75", X, 356, 86}}}},
    {"FLASH", "FLASH", "flash", 554, 2, 1, "Image14", 50, 106, 64, 104,
     {{{"Label88", D, 68, 125}, {"Label89", O, 68, 139}, {"Label90", K, 68, 155},
       {"Label91", X, 68, 171}}}},
    {"PHP", "Label60", "php", 854, 2, 2, "Image18", 202, 106, 216, 104,
     {{{"Label92", D, 220, 123}, {"Label93", O, 220, 139}, {"Label94", K, 220, 155},
       {"Label95", X, 220, 171}}}},
    {"CGI-PERL", "Label62", "cgi", 954, 2, 3, "Image21", 338, 106, 352, 104,
     {{{"Label96", D, 356, 123}, {"Label97", O, 356, 139}, {"Label98", K, 356, 155},
       {"Label99", X, 356, 171}}}},
    {"Ms ACCESS", "Label57", "access", 1054, 3, 1, "Image15", 50, 192, 64, 190,
     {{{"Label76", D, 68, 212}, {"Label77", K, 68, 228}, {"Label78", X, 68, 244}}}},
    {"Ms WORD", "Label61", "word", 1154, 3, 2, "Image19", 202, 192, 216, 190,
     {{{"Label79", D, 220, 212}, {"Label80", K, 220, 228}, {"Label81", X, 220, 244}}}},
    {"Ms EXCEL", "Label63", "excel", 1254, 3, 3, "Image22", 338, 192, 352, 190,
     {{{"Label82", D, 356, 212}, {"Label83", K, 356, 228}, {"Label84", X, 356, 244}}}},
    {"Ms POWERPOINT", "Label58", "powerpoint", 1354, 4, 1, "Image16", 50, 267, 64, 265,
     {{{"Label85", D, 68, 287}, {"Label86", K, 68, 303}, {"Label87", X, 68, 319}}}},
}};
// clang-format on

constexpr std::array<Bullet, kSections.size()> kBullets = [] {
    std::array<Bullet, kSections.size()> result{};
    // Entry i belongs to section i, so one index serves both spans: entry 0 is Image13 at 50, 26,
    // the bullet of ASP.
    for (std::size_t i = 0; i < kSections.size(); ++i)
        result[i] = {kSections[i].bulletControl, kSections[i].bulletLeft, kSections[i].bulletTop};
    return result;
}();

// "Dreamweavwe" is how the announcement has always read; it is kept as it is.
constexpr std::string_view kAnnouncement = "Çok yakında Photoshop , Paint Shop , \n"
                                           "Frontpage , Dreamweavwe , Fireworks , \n"
                                           "Image Ready , Visual Basic , Pascal , \n"
                                           "C/C++ , Delphi , SQL , Windows \n"
                                           "98/2000/XP \n"
                                           ", Bilgisayar Ağları ..... dersleri de \n"
                                           "eklenecektir.\n"
                                           "\n"
                                           "\n"
                                           "Ayrıca eğer varsa WEB siteniz için Sayaç, \n"
                                           "Anket, Ziyaretçi Defteri, Forum, Mail list \n"
                                           "vs.... alabilirsiniz.";

// Six sections with four topics and four with three give 36 topic links, 46 labels with the
// titles. The reserve of 10 * (1 + 4) = 50 covers them without a reallocation.
std::vector<LinkLabel> makeLinkLabels() {
    std::vector<LinkLabel> labels;
    // Each section's title and at most four topics.
    labels.reserve(kSections.size() * (1 + std::tuple_size_v<decltype(Section::topicSlots)>));
    // The title pass must finish before the first topic is added, since the creation order decides
    // what lies on top. It also puts the title of section i at index i.
    for (const Section &s : kSections)
        labels.push_back({s.titleControl, s.title, s.titleLeft, s.titleTop, true, linkAddress(s)});
    // Topic links start at index 10 with Label64, the first link of ASP.
    for (const Section &s : kSections) {
        for (const Topic &t : s.topics())
            labels.push_back(
                {t.control, topicCaption(t.kind), t.left, t.top, false, linkAddress(s, t.kind)});
    }
    return labels;
}

} // namespace

std::span<const Section> sections() {
    return kSections;
}

// The switch has no default label, so a compiler can warn when a new kind is left without a
// caption.
std::string_view topicCaption(TopicKind kind) {
    switch (kind) {
    case TopicKind::Dersler:
        return "Dersler";
    case TopicKind::Ornekler:
        return "Örnekler";
    case TopicKind::Kitaplar:
        return "Kitaplar";
    case TopicKind::OfflineDersler:
        return "Offline Dersler";
    }
    return {};
}

// ASP gives "/default.asp?bolum=asp". The code goes in unescaped, so it must hold only characters
// that may stand in a query.
std::string linkTail(const Section &section) {
    return std::string("/default.asp?bolum=").append(section.code);
}

std::string linkTail(const Section &section, TopicKind kind) {
    // The examples topic is "ornekler" with a plain o: the caption's Ö never reaches the address.
    switch (kind) {
    case TopicKind::Dersler:
        return linkTail(section) + "&konu=dersler";
    case TopicKind::Ornekler:
        return linkTail(section) + "&konu=ornekler";
    case TopicKind::Kitaplar:
        return linkTail(section) + "&konu=kitaplar";
    // Offline lessons live under another page and are found by number, not by code: ASP gives
    // "/indir.asp?cat=454".
    case TopicKind::OfflineDersler:
        return "/indir.asp?cat=" + std::to_string(section.download);
    }
    // Only a value outside the enumeration gets here; linkAddress() then returns SiteBaseUrl
    // alone.
    return {};
}

// The tail brings its own leading slash, so nothing is put between the two parts.
std::string linkAddress(const Section &section) {
    return std::string(SiteBaseUrl) + linkTail(section);
}

std::string linkAddress(const Section &section, TopicKind kind) {
    return std::string(SiteBaseUrl) + linkTail(section, kind);
}

std::span<const LinkLabel> linkLabels() {
    // Built once, even if several threads call at the same time. Each label owns its address,
    // while its control name and caption are views of constant text.
    static const std::vector<LinkLabel> labels = makeLinkLabels();
    return labels;
}

std::span<const Bullet> bullets() {
    return kBullets;
}

std::string_view announcementText() {
    return kAnnouncement;
}

} // namespace links
