// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// A lesson file that another program changes while the reader reads it. The reader's reads are
// intercepted (this executable's own pread comes before the C library's), and the file is
// changed in the middle of one, so each case happens exactly, every time.
#include "lessons/lessonfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs inside the reader's next read, after the first half of what it asked for was read.
std::function<void()> g_midRead;
bool g_everyRead = false;

using Pread = ssize_t (*)(int, void *, size_t, off_t);

ssize_t interceptedPread(int fd, void *buffer, size_t count, off_t offset) {
    static const auto real = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    if (!g_midRead || count < 2)
        return real(fd, buffer, count, offset);
    const ssize_t half = real(fd, buffer, count / 2, offset);
    const std::function<void()> change = g_midRead;
    if (!g_everyRead)
        g_midRead = nullptr;
    change();
    return half; // a short read: the reader asks for the rest, which is now the new version's
}

void writeFile(const std::string &path, const std::string &content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, content.data(), content.size()) != ssize_t(content.size()))
        qFatal("cannot write %s", path.c_str());
    ::close(fd);
}

// Rewrites in place: the same file, as an editor that saves without renaming does.
void rewriteInPlace(const std::string &path, const std::string &content) {
    writeFile(path, content);
}

// Written long ago, so that a rewrite now changes its time even on a coarse clock.
void makeOld(const std::string &path) {
    const timespec times[2] = {{946684800, 0}, {946684800, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

} // namespace

extern "C" ssize_t pread(int fd, void *buffer, size_t count, off_t offset) {
    return interceptedPread(fd, buffer, count, offset);
}
extern "C" ssize_t pread64(int fd, void *buffer, size_t count, off64_t offset) {
    return interceptedPread(fd, buffer, count, offset);
}

class TestLessonChanging final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changedWhileReadGivesOneWholeVersion_data();
    void changedWhileReadGivesOneWholeVersion();
    void changingOnEveryReadIsAReadError();

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

void TestLessonChanging::init() {
    m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("lesson.txt"))).toStdString();
    writeFile(m_path, std::string(64 * 1024, 'a'));
    makeOld(m_path);
}

void TestLessonChanging::cleanup() {
    g_midRead = nullptr;
    g_everyRead = false;
}

void TestLessonChanging::changedWhileReadGivesOneWholeVersion_data() {
    // Either version is the file as it was at one moment of the open; anything else is a mix.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray a(64 * 1024, 'a');
    QTest::newRow("rewritten in place, same size")
        << u"rewrite"_s << a << QByteArray(64 * 1024, 'b');
    QTest::newRow("truncated") << u"truncate"_s << a << QByteArray(100, 'c');
    QTest::newRow("grown") << u"grow"_s << a << a + QByteArray(10, 'd');
    // The reader holds the file it opened: another put in its place is for the next open.
    QTest::newRow("replaced by another file") << u"replace"_s << a << a;
}

void TestLessonChanging::changedWhileReadGivesOneWholeVersion() {
    QFETCH(QString, change);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const std::string path = m_path;
    if (change == u"rewrite")
        g_midRead = [path] { rewriteInPlace(path, std::string(64 * 1024, 'b')); };
    else if (change == u"truncate")
        g_midRead = [path] { rewriteInPlace(path, std::string(100, 'c')); };
    else if (change == u"grow")
        g_midRead = [path] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            [[maybe_unused]] const ssize_t n = ::write(fd, "dddddddddd", 10);
            ::close(fd);
        };
    else
        g_midRead = [path] {
            writeFile(path + ".new", std::string(64 * 1024, 'e'));
            ::rename((path + ".new").c_str(), path.c_str());
        };

    const std::string text = lessons::readLessonFile(m_path);
    QVERIFY2(!g_midRead, "the file was not changed during a read");
    const QByteArray read = QByteArray::fromStdString(text);
    QVERIFY2(read == before || read == after, qPrintable(u"a mix of %1 bytes"_s.arg(read.size())));
}

void TestLessonChanging::changingOnEveryReadIsAReadError() {
    int version = 0;
    const std::string path = m_path;
    g_everyRead = true;
    g_midRead = [path, &version] {
        ++version;
        rewriteInPlace(path, std::string(64 * 1024, char('b' + version % 2)));
    };
    try {
        lessons::readLessonFile(m_path);
        QFAIL("read a file that never stood still");
    } catch (const lessons::LessonError &error) {
        QCOMPARE(QByteArray(error.what()), "Cannot read file " + QByteArray::fromStdString(m_path));
    }
    QVERIFY(version >= 2); // it did try again
}

QTEST_APPLESS_MAIN(TestLessonChanging)
#include "tst_lessonchanging.moc"
