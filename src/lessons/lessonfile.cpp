// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/lessonfile.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that changes while it is read is read again from the start, a few times at most: a
// text mixed from two versions is never shown.
constexpr int ReadAttempts = 3;

// Closes the descriptor on every way out, the throwing ones included.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd); // read only: nothing can be lost, and on Linux a retry is wrong
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

bool sameVersion(const struct stat &a, const struct stat &b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

enum class Read { Whole, Short, Failed };

// Reads exactly bytes.size() bytes from the start of the file.
Read readFromStart(int fd, std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Read::Failed;
        }
        if (got == 0)
            return Read::Short; // truncated since it was sized
        done += static_cast<std::size_t>(got);
    }
    return Read::Whole;
}

bool hasMoreThan(int fd, std::size_t size) {
    char extra;
    ssize_t got;
    do
        got = ::pread(fd, &extra, 1, static_cast<off_t>(size));
    while (got < 0 && errno == EINTR);
    return got != 0;
}

} // namespace

std::string lessons::readLessonFile(const std::string &path, std::size_t capacity) {
    // Only a regular file is a lesson. Opening a FIFO would wait for a writer and reading a
    // device would never end, so nothing else is ever opened.
    struct stat named = {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        throw cannotOpenFile(path);

    // O_NONBLOCK: should the name have been swapped for a FIFO since the stat, the open still
    // returns at once, and the check on the descriptor below refuses it. Once open, the file
    // stays the one that was opened, even when another is put in its place.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        throw cannotOpenFile(path);
    struct stat opened = {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        throw cannotOpenFile(path);

    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        struct stat before = {};
        if (attempt > 0 && ::fstat(file.get(), &before) != 0)
            throw cannotReadFile(path);
        if (attempt == 0)
            before = opened;
        // The size decides before anything is allocated: a sparse file of gigabytes costs
        // nothing on disk, but a buffer for it would.
        if (before.st_size < 0 || static_cast<std::uintmax_t>(before.st_size) > capacity)
            throw exceedsCapacity();

        std::string bytes(static_cast<std::size_t>(before.st_size), '\0');
        const Read read = readFromStart(file.get(), bytes);
        if (read == Read::Failed)
            throw cannotReadFile(path);
        // Shorter or longer than it was sized, or written meanwhile: the bytes may be a mix.
        struct stat after = {};
        if (::fstat(file.get(), &after) != 0)
            throw cannotReadFile(path);
        if (read == Read::Whole && !hasMoreThan(file.get(), bytes.size()) &&
            sameVersion(before, after))
            return bytes;
    }
    throw cannotReadFile(path);
}
