// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/lessonfile.h"

#include <cstdint>

#include <windows.h>

namespace {

// Closes the handle on every way out, the throwing ones included.
class FileHandle final {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The path as Windows' wide API takes it; empty when it is not UTF-8.
std::wstring widePath(const std::string &path) {
    if (path.empty() || path.size() > 32767)
        return {};
    const int size = static_cast<int>(path.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    // A NUL inside would cut the name short and name another file.
    if (wide.find(L'\0') != std::wstring::npos)
        return {};
    return wide;
}

} // namespace

std::string lessons::readLessonFile(const std::string &path, std::size_t capacity) {
    const std::wstring name = widePath(path);
    if (name.empty())
        throw cannotOpenFile(path);

    // Only a file on disk is a lesson. A folder or a device is refused by its attributes before
    // anything is opened; whatever the open then reaches is checked again on the handle.
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        throw cannotOpenFile(path);

    // Read only and shared with readers alone: nobody can change the file while it is read, so
    // the bytes are one version of it, and a file another program has open for writing is
    // refused. A program that merely reads it (an indexer, a virus scanner, a sync client) does
    // not keep the lesson from opening. A relative name is resolved against the working
    // directory, as everywhere on Windows.
    const FileHandle file(
        ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        throw cannotOpenFile(path);
    // Names such as NUL, CON or COM1 open devices, and a pipe opens too: only a disk file is
    // read, so nothing can wait for a writer or stream for ever.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        throw cannotOpenFile(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw cannotOpenFile(path);

    // The size decides before anything is allocated: a sparse file of gigabytes costs nothing on
    // disk, but a buffer for it would.
    const std::uint64_t size =
        (std::uint64_t{info.nFileSizeHigh} << 32) | std::uint64_t{info.nFileSizeLow};
    if (size > capacity)
        throw exceedsCapacity();

    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The capacity is far below what one read can take, but a DWORD is all it takes.
        const std::size_t left = bytes.size() - done;
        const DWORD want = left > 0x40000000u ? DWORD{0x40000000u} : static_cast<DWORD>(left);
        DWORD got = 0;
        if (!::ReadFile(file.get(), bytes.data() + done, want, &got, nullptr))
            throw cannotReadFile(path);
        if (got == 0)
            throw cannotReadFile(path); // shorter than its size said
        done += got;
    }
    return bytes;
}
