#include "lessons/lessonfile.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

[[noreturn]] void cannotOpen(const std::string &path) {
    throw lessons::LessonError("Cannot open file " + path);
}

[[noreturn]] void cannotRead(const std::string &path) {
    throw lessons::LessonError("Cannot read file " + path);
}

} // namespace

std::string lessons::readLessonFile(const std::string &path, std::size_t capacity) {
    // Only a regular file is a lesson. Opening a FIFO would wait for a writer and reading a
    // device would never end, so nothing else is ever opened.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        cannotOpen(path);

    // O_NONBLOCK: should the name have been swapped for a FIFO since the stat, the open still
    // returns at once, and the check on the descriptor below refuses it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        cannotOpen(path);
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        cannotOpen(path);

    // The size decides before anything is allocated: a sparse file of gigabytes costs nothing on
    // disk, but a buffer for it would.
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > capacity)
        throw LessonError("Text exceeds memo capacity");

    std::string bytes(static_cast<std::size_t>(opened.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            cannotRead(path);
        }
        if (got == 0)
            cannotRead(path); // truncated since the fstat: the size no longer tells the text
        done += static_cast<std::size_t>(got);
    }
    // Whatever was appended since the fstat is left unread: the text is the file as it was sized.
    return bytes;
}
