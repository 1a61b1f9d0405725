// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace links {

enum class TopicKind { Dersler, Ornekler, Kitaplar, OfflineDersler };

// A link under a section title. The caption follows from the kind.
struct Topic {
    std::string_view control;
    TopicKind kind;
    int left;
    int top;
};

// One course section of the courses page; positions are pixels relative to the page.
struct Section {
    std::string_view title; // UTF-8
    std::string_view titleControl;
    std::string_view code; // stands for the section in its addresses
    int download;          // number of the section's offline-lesson download
    int row;
    int column;
    std::string_view bulletControl;
    int bulletLeft;
    int bulletTop;
    int titleLeft;
    int titleTop;
    std::array<Topic, 4> topicSlots; // top to bottom; unused slots have no control name

    constexpr std::span<const Topic> topics() const {
        std::size_t n = 0;
        while (n < topicSlots.size() && !topicSlots[n].control.empty())
            ++n;
        return {topicSlots.data(), n};
    }
};

// The ten sections in the grid's reading order, row by row.
std::span<const Section> sections();

std::string_view topicCaption(TopicKind kind); // UTF-8

// The part of an address after SiteBaseUrl: the section's home page, or one of its topics.
std::string linkTail(const Section &section);
std::string linkTail(const Section &section, TopicKind kind);
std::string linkAddress(const Section &section);
std::string linkAddress(const Section &section, TopicKind kind);

struct LinkLabel {
    std::string_view control;
    std::string_view caption; // UTF-8
    int left;
    int top;
    bool isTitle; // titles are Verdana 13 px bold, topic links Verdana 11 px
    std::string address;
};

// All 46 link labels in the order they must be created: the ten titles first, then every topic
// link, so that a topic link lies on top of the title box it overlaps in the first row.
std::span<const LinkLabel> linkLabels();

struct Bullet {
    std::string_view control;
    int left;
    int top;
};

// One bullet per section, in section order. They are created before all labels.
std::span<const Bullet> bullets();

// The text of the announcement box Memo2: its twelve lines joined with "\n", no final line break.
// Several lines end in a space, which belongs to the text. UTF-8.
std::string_view announcementText();

} // namespace links
