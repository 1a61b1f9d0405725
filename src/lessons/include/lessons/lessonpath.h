// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace lessons {

inline constexpr int FirstLesson = 1;
inline constexpr int LastLesson = 107;

// "dersler/<n>.txt", relative on purpose: lessons are found beside the working directory the
// reader was started in, never beside the executable.
std::string LessonPath(int n);

} // namespace lessons
