// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/lessonerror.h"

namespace lessons {

LessonError cannotOpenFile(const std::string &path) {
    return LessonError{"Cannot open file " + path};
}

LessonError cannotReadFile(const std::string &path) {
    return LessonError{"Cannot read file " + path};
}

LessonError exceedsCapacity() {
    return LessonError{"Text exceeds memo capacity"};
}

} // namespace lessons
