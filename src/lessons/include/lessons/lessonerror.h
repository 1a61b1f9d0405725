// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace lessons {

// Carries the text the user is shown in the error box.
class LessonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The failures of opening a lesson, worded the same by every platform's reader.
LessonError cannotOpenFile(const std::string &path);
LessonError cannotReadFile(const std::string &path);
LessonError exceedsCapacity();

} // namespace lessons
