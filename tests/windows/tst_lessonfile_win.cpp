// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The Windows lesson reader, run under Windows or Wine: the same rules as on Linux through the
// Windows API. The cross-built Qt has no Qt Test, so this is a plain program that prints one line
// per check and a closing "N passed, N failed".
#include "lessons/lessonfile.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace {

int g_passed = 0;
int g_failed = 0;

void check(const std::string &name, bool ok, const std::string &detail = {}) {
    if (ok)
        std::printf("PASS: %s\n", name.c_str());
    else
        std::printf("FAIL: %s: %s\n", name.c_str(), detail.c_str());
    ++(ok ? g_passed : g_failed);
}

// What one read came to: the bytes, or the message of the error it threw.
struct Outcome {
    bool text = false;
    std::string payload;
    double seconds = 0;
};

Outcome read(const std::string &path, std::size_t capacity = lessons::LessonCapacity) {
    Outcome outcome;
    const auto started = std::chrono::steady_clock::now();
    try {
        outcome.payload = lessons::readLessonFile(path, capacity);
        outcome.text = true;
    } catch (const lessons::LessonError &error) {
        outcome.payload = error.what();
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}

void writeFile(const std::string &path, const std::string &bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD put = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    ::CloseHandle(file);
}

// A file of `size` bytes that takes no room: only its end is written.
void writeSparse(const std::string &path, std::uint64_t size) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD ignored = 0;
    ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::CloseHandle(file);
}

std::string fixtureFolder() {
    char temp[MAX_PATH + 1];
    ::GetTempPathA(sizeof temp, temp);
    char folder[MAX_PATH + 1];
    ::GetTempFileNameA(temp, "phd", 0, folder);
    ::DeleteFileA(folder);
    ::CreateDirectoryA(folder, nullptr);
    return folder;
}

struct Case {
    const char *name;
    std::string path;
    std::function<void()> arrange;
    bool text;
    std::string payload;
};

} // namespace

int main() {
    // The lessons are found relative to the working directory: the fixture is made current.
    const std::string folder = fixtureFolder();
    ::SetCurrentDirectoryA(folder.c_str());
    ::CreateDirectoryA("dersler", nullptr);

    const std::string lesson("Ders 1\r\n\0ikinci\xfe\xfd\nson\r", 23);
    constexpr std::size_t Small = 64;
    const std::vector<Case> cases = {
        {"a lesson is read whole, bytes as they are", "dersler/1.txt",
         [&] { writeFile("dersler/1.txt", lesson); }, true, lesson},
        {"backslashes name the same file", "dersler\\1.txt", [] {}, true, lesson},
        {"an empty lesson is an empty text", "dersler/2.txt",
         [] { writeFile("dersler/2.txt", ""); }, true, ""},
        {"a missing lesson", "dersler/5.txt", [] {}, false, "Cannot open file dersler/5.txt"},
        {"a missing folder", "yok/5.txt", [] {}, false, "Cannot open file yok/5.txt"},
        {"a folder of the lesson's name", "dersler/6.txt",
         [] { ::CreateDirectoryA("dersler/6.txt", nullptr); }, false,
         "Cannot open file dersler/6.txt"},
        {"the null device", "NUL", [] {}, false, "Cannot open file NUL"},
        {"the console", "CON", [] {}, false, "Cannot open file CON"},
        {"a device name inside the course folder", "dersler/NUL", [] {}, false,
         "Cannot open file dersler/NUL"},
        {"a serial port", "COM1", [] {}, false, "Cannot open file COM1"},
        {"a path that is not UTF-8", std::string("dersler/\xff.txt"), [] {}, false,
         std::string("Cannot open file dersler/\xff.txt")},
        // Cut at the NUL, the name would be that of the lesson beside it. The message itself
        // ends there, as a C string does.
        {"a name with a NUL inside", std::string("dersler/1.txt\0.bak", 18), [] {}, false,
         "Cannot open file dersler/1.txt"},
        {"exactly the capacity", "dersler/7.txt",
         [] { writeFile("dersler/7.txt", std::string(Small, 'a')); }, true,
         std::string(Small, 'a')},
    };
    for (const Case &c : cases) {
        c.arrange();
        // The small capacity only where a case is about it; everything else the real one.
        const Outcome got =
            read(c.path, c.path == "dersler/7.txt" ? Small : lessons::LessonCapacity);
        check(
            c.name, got.text == c.text && got.payload == c.payload,
            (got.text ? "text of " + std::to_string(got.payload.size()) + " bytes" : got.payload));
    }

    writeFile("dersler/8.txt", std::string(Small + 1, 'a'));
    check("one byte over the capacity",
          read("dersler/8.txt", Small).payload == "Text exceeds memo capacity");
    writeSparse("dersler/9.txt", lessons::LessonCapacity + 1);
    const Outcome huge = read("dersler/9.txt");
    check("a huge file is refused by its size, before it is read",
          !huge.text && huge.payload == "Text exceeds memo capacity" && huge.seconds < 1.0,
          huge.payload);
    writeSparse("dersler/10.txt", lessons::LessonCapacity);
    check("a file of the full capacity is read",
          read("dersler/10.txt").payload.size() == lessons::LessonCapacity);

    // A pipe with a server waiting for a client: refused at once, never read from.
    HANDLE pipe = ::CreateNamedPipeA("\\\\.\\pipe\\phpd-lesson", PIPE_ACCESS_OUTBOUND,
                                     PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    const Outcome fromPipe = read("\\\\.\\pipe\\phpd-lesson");
    check("a named pipe is refused at once",
          !fromPipe.text && fromPipe.payload == "Cannot open file \\\\.\\pipe\\phpd-lesson" &&
              fromPipe.seconds < 1.0,
          fromPipe.payload);
    ::CloseHandle(pipe);

    // Held open by another program: one that only reads it (sharing it as such programs do)
    // leaves it readable; one that may write to it, or that shares it with nobody, does not.
    const auto holding = [](DWORD access, DWORD sharing) {
        return ::CreateFileA("dersler/1.txt", access, sharing, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    constexpr DWORD everyone = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    struct Holder {
        const char *name;
        DWORD access, sharing;
        bool readable;
    };
    for (const Holder &h :
         {Holder{"open elsewhere for reading", GENERIC_READ, everyone, true},
          Holder{"open elsewhere for writing", GENERIC_WRITE, everyone, false},
          Holder{"open elsewhere for reading and writing", GENERIC_READ | GENERIC_WRITE, everyone,
                 false},
          Holder{"open elsewhere for reading, shared with nobody", GENERIC_READ, 0, false}}) {
        HANDLE held = holding(h.access, h.sharing);
        const Outcome got = read("dersler/1.txt");
        const bool ok = h.readable ? got.text && got.payload == lesson
                                   : !got.text && got.payload == "Cannot open file dersler/1.txt";
        check(std::string("a lesson ") + h.name + (h.readable ? " is read" : " is refused"),
              held != INVALID_HANDLE_VALUE && ok,
              held == INVALID_HANDLE_VALUE ? "the other handle did not open" : got.payload);
        ::CloseHandle(held);
    }

    // Every handle was closed again: the file can be opened with no sharing, and deleted.
    read("dersler/1.txt");
    HANDLE exclusive = ::CreateFileA("dersler/1.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    check("the reader leaves the file closed", exclusive != INVALID_HANDLE_VALUE);
    ::CloseHandle(exclusive);

    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}
