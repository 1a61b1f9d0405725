#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace lessons {

// The most a lesson may hold, in bytes of the file. Anything larger is refused before it is read.
inline constexpr std::size_t LessonCapacity = std::size_t{16} * 1024 * 1024;

// Carries the text the user is shown in the error box.
class LessonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the regular file at `path` whole. Throws LessonError("Cannot open file <path>") when it
// is missing or not a regular file, LessonError("Text exceeds memo capacity") when it is larger
// than `capacity`, and LessonError("Cannot read file <path>") when reading it fails.
std::string readLessonFile(const std::string &path, std::size_t capacity = LessonCapacity);

} // namespace lessons
