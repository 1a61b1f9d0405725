// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/lessonpath.h"

std::string lessons::LessonPath(int n) {
    return "dersler/" + std::to_string(n) + ".txt";
}
