// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Prints the contents page's titles from the program's own table, one a line: the lesson's
// number, a tab, and its caption in UTF-8. The Python tiers read the titles from here, so that
// they follow the table whatever its source looks like.

#include "lessons/catalogue.h"

#include <cstdio>

int main() {
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue())
        std::printf("%d\t%.*s\n", title.lesson, int(title.caption.size()), title.caption.data());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
