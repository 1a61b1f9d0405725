// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "lessons/capacity.h"
#include "lessons/lessonerror.h"

#include <cstddef>
#include <string>

namespace lessons {

// Reads the regular file at `path` whole, as it was at one moment. Throws
// LessonError("Cannot open file <path>") when it is missing or not a regular file,
// LessonError("Text exceeds memo capacity") when it is larger than `capacity`, and
// LessonError("Cannot read file <path>") when reading it fails or it keeps changing while it
// is read.
std::string readLessonFile(const std::string &path, std::size_t capacity = LessonCapacity);

} // namespace lessons
