// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// This executable's own open comes before the C library's, so that a test can act between the
// reader's look at a name and its open. With _FORTIFY_SOURCE the header would define open inline
// here, which clashes with that definition.
#undef _FORTIFY_SOURCE
#include "lessons/lessonfile.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs once, inside the next open of g_openPath: after the reader looked at the name and before
// it opens it, which is where another program may put something else in its place.
std::function<void()> g_beforeOpen;
std::string g_openPath;

using Open = int (*)(const char *, int, ...);

int interceptedOpen(const char *path, int flags, mode_t mode) {
    static const auto real = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    if (g_beforeOpen && g_openPath == path) {
        const std::function<void()> change = g_beforeOpen;
        g_beforeOpen = nullptr;
        change();
    }
    return real(path, flags, mode);
}

mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, unsigned)) : 0;
}

} // namespace

extern "C" int open(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptedOpen(path, flags, mode);
}
extern "C" int open64(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptedOpen(path, flags, mode);
}

namespace {

constexpr std::size_t DefaultCapacity = lessons::LessonCapacity;
const QByteArray LessonBytes("Ders 1\r\n\0ikinci\xfe\xfd\nson", 22);

// What one call of readLessonFile came to, seen from outside the process that made it.
struct Outcome {
    enum Kind { Text, LessonError, OtherError, Crashed, Hung, Opened };
    Kind kind = Crashed;
    QByteArray payload;      // the text read, or the error's message
    int leakedDescriptors{}; // descriptors open after the call that were not before it
};

// Keeps a broken reader that sizes its buffer from the file from getting gigabytes: it then
// fails with bad_alloc instead of silently succeeding on a huge sparse file.
void capAddressSpace() {
#ifndef PHPD_UNDER_ASAN // the sanitizer's shadow memory needs terabytes of address space
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    if (pages > 0) {
        const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t{512} << 20);
        const rlimit cap{limit, limit};
        ::setrlimit(RLIMIT_AS, &cap);
    }
#endif
}

void writeAll(int fd, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        data += put;
        size -= std::size_t(put);
    }
}

// The exit status of a child whose reader reached the open of a name it had to refuse unopened.
constexpr int OpenedStatus = 3;

[[noreturn]] void reportAndExit(int fd, char kind, int leaked, const std::string &payload) {
    const char head[2] = {kind, char(leaked)};
    writeAll(fd, head, sizeof head);
    writeAll(fd, payload.data(), payload.size());
    ::_exit(0);
}

// Runs the read in a child process, in `workDir`, so that a reader that blocks (a FIFO with no
// writer, a device that never ends) fails this test instead of hanging the suite, and a reader
// that allocates what it should refuse meets a memory cap. `beforeOpen` runs in the child, just
// before the reader opens `path`.
Outcome readInChild(const QString &workDir, const QByteArray &path, std::size_t capacity,
                    const std::function<void()> &beforeOpen = {}) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        qFatal("pipe2: %s", std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        qFatal("fork: %s", std::strerror(errno));
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::chdir(QFile::encodeName(workDir).constData()) != 0)
            ::_exit(2);
        capAddressSpace();
        const int before = support::openDescriptors();
        char kind = 'X';
        std::string payload;
        g_openPath = path.toStdString();
        g_beforeOpen = beforeOpen;
        try {
            payload = lessons::readLessonFile(path.toStdString(), capacity);
            kind = 'T';
        } catch (const lessons::LessonError &error) {
            kind = 'E';
            payload = error.what();
        } catch (const std::exception &error) {
            payload = error.what();
        }
        reportAndExit(pipeFds[1], kind, support::openDescriptors() - before, payload);
    }

    ::close(pipeFds[1]);
    Outcome outcome;
    QByteArray received;
    bool hung = false;
    for (;;) {
        pollfd readable{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, 10'000); // hang detector only
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            hung = true;
            break;
        }
        char chunk[65536];
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        received.append(chunk, got);
    }
    ::close(pipeFds[0]);
    if (hung)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    if (hung) {
        outcome.kind = Outcome::Hung;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == OpenedStatus) {
        outcome.kind = Outcome::Opened;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && received.size() >= 2) {
        outcome.kind = received[0] == 'T'   ? Outcome::Text
                       : received[0] == 'E' ? Outcome::LessonError
                                            : Outcome::OtherError;
        outcome.leakedDescriptors = received[1];
        outcome.payload = received.mid(2);
    }
    return outcome;
}

bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A sysfs attribute says it is 4096 bytes long and then ends after a few: the one reliable way
// to meet a file that is shorter than its size.
QByteArray shortFile() {
    const char *candidates[] = {"/sys/devices/system/cpu/online",
                                "/sys/kernel/mm/transparent_hugepage/enabled"};
    for (const char *candidate : candidates) {
        QFile file(QFile::decodeName(candidate));
        struct stat info = {};
        if (::stat(candidate, &info) == 0 && S_ISREG(info.st_mode) &&
            file.open(QIODevice::ReadOnly) && file.readAll().size() < info.st_size)
            return candidate;
    }
    return {};
}

// A procfs file says it is empty and then has text: a file that is longer than its size, as a
// file system that reports sizes wrongly would give.
QByteArray longFile() {
    const char *candidates[] = {"/proc/self/status", "/proc/version"};
    for (const char *candidate : candidates) {
        QFile file(QFile::decodeName(candidate));
        struct stat info = {};
        if (::stat(candidate, &info) == 0 && S_ISREG(info.st_mode) &&
            file.open(QIODevice::ReadOnly) && file.readAll().size() > info.st_size)
            return candidate;
    }
    return {};
}

} // namespace

class TestLessonFile final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsRegularFilesWhole_data();
    void readsRegularFilesWhole();
    void refusesWhatIsNoLesson_data();
    void refusesWhatIsNoLesson();
    void eachReadSeesTheFileAsItIsThen();
    void refusesANameSwappedBeforeTheOpen_data();
    void refusesANameSwappedBeforeTheOpen();

private:
    QTemporaryDir m_dir;
    QString m_skipped; // fixtures this machine cannot make, by file name
};

void TestLessonFile::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("dersler")));
    QVERIFY(dir.mkpath(QStringLiteral("folder.txt")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("dersler/1.txt")), LessonBytes));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("empty.txt")), {}));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("ten.txt")), QByteArray("0123456789")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("locked.txt")), QByteArray("secret")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked.txt")), {}));

    const auto at = [&dir](const char *name) {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name)));
    };
    QCOMPARE(::mkfifo(at("fifo.txt").constData(), 0600), 0);
    QCOMPARE(::symlink("dersler/1.txt", at("link.txt").constData()), 0);
    QCOMPARE(::symlink("/dev/zero", at("zero.txt").constData()), 0);
    QCOMPARE(::symlink("nowhere.txt", at("dangling.txt").constData()), 0);

    // 3 GiB that take no disk space: a reader that allocates before it checks the size shows.
    const int sparse = ::open(at("sparse.txt").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(sparse >= 0);
    if (::ftruncate(sparse, off_t{3} << 30) != 0)
        m_skipped += QStringLiteral("sparse.txt ");
    ::close(sparse);

    const QByteArray socketPath = at("socket.txt");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0 || std::size_t(socketPath.size()) >= sizeof address.sun_path) {
        m_skipped += QStringLiteral("socket.txt ");
    } else {
        std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
        if (::bind(sock, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            m_skipped += QStringLiteral("socket.txt ");
    }
    if (sock >= 0)
        ::close(sock); // the socket file stays behind, which is all the test needs
}

void TestLessonFile::readsRegularFilesWhole_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<qulonglong>("capacity");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("lesson with NUL inside")
        << QByteArray("dersler/1.txt") << qulonglong(DefaultCapacity) << LessonBytes;
    QTest::newRow("empty file") << QByteArray("empty.txt") << qulonglong(DefaultCapacity)
                                << QByteArray();
    QTest::newRow("empty file, no capacity")
        << QByteArray("empty.txt") << qulonglong(0) << QByteArray();
    QTest::newRow("symlink to a lesson")
        << QByteArray("link.txt") << qulonglong(DefaultCapacity) << LessonBytes;
    QTest::newRow("path not normalised")
        << QByteArray("./dersler//1.txt") << qulonglong(DefaultCapacity) << LessonBytes;
    QTest::newRow("exactly the capacity")
        << QByteArray("ten.txt") << qulonglong(10) << QByteArray("0123456789");
}

void TestLessonFile::readsRegularFilesWhole() {
    QFETCH(QByteArray, path);
    QFETCH(qulonglong, capacity);
    QFETCH(QByteArray, content);
    const Outcome outcome = readInChild(m_dir.path(), path, capacity);
    QCOMPARE(outcome.payload, content);
    QCOMPARE(outcome.kind, Outcome::Text);
    QCOMPARE(outcome.leakedDescriptors, 0);
}

// Every refusal names the path exactly as it was passed, relative and unnormalised, because
// that is what the user is shown; and no refusal may leave a descriptor open.
void TestLessonFile::refusesWhatIsNoLesson_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<qulonglong>("capacity");
    QTest::addColumn<QByteArray>("message");
    const qulonglong full = DefaultCapacity;
    const QByteArray exceeds("Text exceeds memo capacity");

    QTest::newRow("missing file") << QByteArray("dersler/2.txt") << full
                                  << QByteArray("Cannot open file dersler/2.txt");
    QTest::newRow("missing folder")
        << QByteArray("nope/1.txt") << full << QByteArray("Cannot open file nope/1.txt");
    QTest::newRow("path kept as passed") << QByteArray("./dersler//2.txt") << full
                                         << QByteArray("Cannot open file ./dersler//2.txt");
    QTest::newRow("folder") << QByteArray("folder.txt") << full
                            << QByteArray("Cannot open file folder.txt");
    QTest::newRow("FIFO without writer")
        << QByteArray("fifo.txt") << full << QByteArray("Cannot open file fifo.txt");
    QTest::newRow("socket") << QByteArray("socket.txt") << full
                            << QByteArray("Cannot open file socket.txt");
    QTest::newRow("character device")
        << QByteArray("/dev/null") << full << QByteArray("Cannot open file /dev/null");
    QTest::newRow("symlink to /dev/zero")
        << QByteArray("zero.txt") << full << QByteArray("Cannot open file zero.txt");
    QTest::newRow("dangling symlink")
        << QByteArray("dangling.txt") << full << QByteArray("Cannot open file dangling.txt");
    QTest::newRow("unreadable file")
        << QByteArray("locked.txt") << full << QByteArray("Cannot open file locked.txt");
    QTest::newRow("missing beats capacity") << QByteArray("dersler/2.txt") << qulonglong(0)
                                            << QByteArray("Cannot open file dersler/2.txt");
    QTest::newRow("sparse 3 GiB") << QByteArray("sparse.txt") << full << exceeds;
    QTest::newRow("one byte over capacity") << QByteArray("ten.txt") << qulonglong(9) << exceeds;
    const QByteArray shorter = shortFile();
    QTest::newRow("shorter than its size") << shorter << full << "Cannot read file " + shorter;
    // Its text would otherwise be taken as empty, with the rest of it never looked at.
    const QByteArray longer = longFile();
    QTest::newRow("longer than its size") << longer << full << "Cannot read file " + longer;
}

void TestLessonFile::refusesWhatIsNoLesson() {
    QFETCH(QByteArray, path);
    QFETCH(qulonglong, capacity);
    QFETCH(QByteArray, message);
    if (path.isEmpty())
        QSKIP("no file here is shorter or longer than its size");
    if (m_skipped.contains(QString::fromLatin1(path)))
        QSKIP("this file system cannot make the fixture");
    if (path == "locked.txt" && ::geteuid() == 0)
        QSKIP("root reads files without permission");

    // Even an open that returns at once has effects: it lets go a writer waiting on a FIFO, and
    // a device acts on it (a tape rewinds, a line is raised). So what is not a regular file by
    // its name is refused before any open; a failed open of a regular file is harmless.
    const QFileInfo named(QDir(m_dir.path()).filePath(QString::fromLocal8Bit(path)));
    const bool openable = !named.exists() || named.isFile();
    const Outcome outcome = readInChild(m_dir.path(), path, capacity, [openable] {
        if (!openable)
            ::_exit(OpenedStatus);
    });
    QVERIFY2(outcome.kind != Outcome::Hung, "the read blocked");
    QVERIFY2(outcome.kind != Outcome::Opened, "a name that is no regular file was opened");
    QCOMPARE(outcome.payload, message);
    QCOMPARE(outcome.kind, Outcome::LessonError);
    QCOMPARE(outcome.leakedDescriptors, 0);
}

void TestLessonFile::eachReadSeesTheFileAsItIsThen() {
    const QString path = m_dir.filePath(QStringLiteral("changing.txt"));
    const std::string name = QFile::encodeName(path).toStdString();
    const auto read = [&name] { return QByteArray::fromStdString(lessons::readLessonFile(name)); };
    QVERIFY(writeFile(path, "first version"));
    QCOMPARE(read(), QByteArray("first version"));
    QVERIFY(writeFile(path, "short")); // truncated in place
    QCOMPARE(read(), QByteArray("short"));
    QFile grown(path);
    QVERIFY(grown.open(QIODevice::Append));
    QVERIFY(grown.write(" and grown") == 10);
    grown.close();
    QCOMPARE(read(), QByteArray("short and grown"));
    // Replaced by another file under the same name.
    const QString other = m_dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(other, "replacement"));
    QCOMPARE(::rename(QFile::encodeName(other).constData(), name.c_str()), 0);
    QCOMPARE(read(), QByteArray("replacement"));
}

// Between the look at the name and the open, another program puts something else in its place.
// What is read must be what was looked at: another regular file is refused as well, and a FIFO
// must neither block the open nor be read.
void TestLessonFile::refusesANameSwappedBeforeTheOpen_data() {
    QTest::addColumn<QString>("replacement");
    QTest::newRow("another regular file") << QStringLiteral("swap-file.txt");
    QTest::newRow("FIFO without writer") << QStringLiteral("swap-fifo.txt");
}

void TestLessonFile::refusesANameSwappedBeforeTheOpen() {
    QFETCH(QString, replacement);
    const QDir dir(m_dir.path());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("swapped.txt")), "the file looked at"));
    const QByteArray other = QFile::encodeName(dir.filePath(replacement));
    QFile::remove(dir.filePath(replacement));
    if (replacement.contains(u"fifo"))
        QCOMPARE(::mkfifo(other.constData(), 0600), 0);
    else
        QVERIFY(writeFile(dir.filePath(replacement), "another file"));

    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("swapped.txt")));
    const auto swap = [other, name] {
        if (::rename(other.constData(), name.constData()) != 0)
            ::_exit(3); // no swap, no test
    };
    const Outcome outcome = readInChild(m_dir.path(), "swapped.txt", DefaultCapacity, swap);
    QVERIFY2(outcome.kind != Outcome::Hung, "the open blocked");
    QVERIFY2(!QFileInfo::exists(dir.filePath(replacement)), "the name was not swapped");
    QCOMPARE(outcome.payload, QByteArray("Cannot open file swapped.txt"));
    QCOMPARE(outcome.kind, Outcome::LessonError);
    QCOMPARE(outcome.leakedDescriptors, 0);
}

QTEST_APPLESS_MAIN(TestLessonFile)
#include "tst_lessonfile.moc"
