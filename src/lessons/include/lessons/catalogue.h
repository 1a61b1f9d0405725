// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace lessons {

enum class TitleStyle { Heading, Item };

// One title of the contents page. `label` is the number of its control name (Label<label>);
// positions are pixels relative to the contents page.
struct LessonTitle {
    int lesson;
    int label;
    std::string_view caption; // UTF-8
    int left;
    int top;
    TitleStyle style;
    bool handCursor;
};

// All 107 titles, in lesson order.
std::span<const LessonTitle> lessonCatalogue();
// The title of `lesson`; none for a number the course does not have.
const LessonTitle *lessonTitle(int lesson);

} // namespace lessons
