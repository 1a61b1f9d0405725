// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Lesson-opening benchmark, run on a real display. Prints tab-separated lines that
// bench/bench.py reads:
//   ratio   <OpenLesson ms> <setPlainText ms>      the whole OpenLesson of a 20 KB lesson against
//                                                   the view's own setPlainText, each with the
//                                                   paint that follows (medians)
//   growth  <bytes> <first ms> <reopen ms> <read+compare ms>
//   pipeline <GB/s unchanged> <GB/s changed>        rewrite + decode + compare, 10 MB, one core
// or, with "case NAME", opens one worst-case lesson and prints
//   case    <name> <bytes> <ms> <outcome> <peak RSS KiB>
#include "ana/tform1.h"
#include "app/application.h"
#include "lessons/capacity.h"
#include "lessons/documenttext.h"
#include "lessons/lessonfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

long peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msOf(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Lines of Turkish text, broken by CR LF, LF and CR in turn.
QByteArray lessonText(qsizetype bytes) {
    const QByteArray words[] = {"Bu sat\xfdr bir PHP dersinin metnidir; ",
                                "de\xf0i\xfekenler ve fonksiyonlar anlat\xfdl\xfdr. ",
                                "\xdd\xfe\xe7"
                                "i s\xfd"
                                "n\xfd"
                                "f\xfd ",
                                "<?php echo $ad; ?> "};
    const QByteArray breaks[] = {"\r\n", "\n", "\r"};
    QByteArray text;
    text.reserve(bytes + 64);
    for (int i = 0; text.size() < bytes; ++i) {
        text += words[i % 4];
        if (i % 3 == 2)
            text += breaks[(i / 3) % 3];
    }
    text.truncate(bytes);
    return text;
}

void writeLesson(int n, const QByteArray &bytes) {
    QFile file(QStringLiteral("dersler/%1.txt").arg(n));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write lesson %d", n);
}

struct Bench {
    TForm1 form;
    QPlainTextEdit *memo = nullptr;
    QWidget *contents = nullptr;

    Bench() {
        form.show();
        // Painting only happens once the window is on the screen.
        while (!form.windowHandle() || !form.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        form.OpenLesson(107); // makes the hidden pages; lesson 107 exists from the start
        memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        contents = form.findChild<QWidget *>(QStringLiteral("Panel1"));
    }

    // From the contents page, with another text in the view: what a click on a title does.
    double open(int lesson) {
        form.ShowPage(contents);
        form.repaint();
        return msOf([&] {
            form.OpenLesson(lesson);
            form.repaint();
        });
    }
    double reopen(int lesson) {
        return msOf([&] {
            form.OpenLesson(lesson);
            form.repaint();
        });
    }
    double setPlainText(const QString &text) {
        memo->setPlainText(QStringLiteral("x"));
        form.repaint();
        return msOf([&] {
            memo->setPlainText(text);
            form.repaint();
        });
    }
};

QString documentOf(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    text.truncate(qsizetype(
        lessons::toDocumentText(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                reinterpret_cast<char16_t *>(text.data()))));
    return text;
}

void ratio(Bench &b) {
    const QByteArray bytes = lessonText(20 * 1000);
    writeLesson(1, bytes);
    writeLesson(2, "another lesson");
    const QString text = documentOf(bytes);
    std::vector<double> reader, bare;
    for (int i = 0; i < 41; ++i) {
        b.open(2); // another text in the view, so that lesson 1 replaces it
        reader.push_back(b.open(1));
        bare.push_back(b.setPlainText(text));
    }
    std::printf("ratio\t%.3f\t%.3f\n", median(reader), median(bare));
}

void growth(Bench &b) {
    const qsizetype sizes[] = {1000, 100 * 1000, 1000 * 1000, 4 * 1000 * 1000,
                               qsizetype(lessons::LessonCapacity)};
    writeLesson(2, "another lesson");
    for (const qsizetype size : sizes) {
        const QByteArray bytes = lessonText(size);
        writeLesson(1, bytes);
        const QString same = documentOf(bytes);
        const std::u16string_view sameText(reinterpret_cast<const char16_t *>(same.constData()),
                                           std::size_t(same.size()));
        std::vector<double> first, again, readCompare;
        const int rounds = size > 1000 * 1000 ? 3 : 11;
        for (int i = 0; i < rounds; ++i) {
            b.open(2);
            first.push_back(b.open(1));
            again.push_back(b.reopen(1));
            readCompare.push_back(msOf([&] {
                const std::string read = lessons::readLessonFile("dersler/1.txt");
                if (!lessons::documentTextEquals(read, sameText))
                    qFatal("not the same text");
            }));
        }
        std::printf("growth\t%lld\t%.3f\t%.3f\t%.3f\n", (long long)size, median(first),
                    median(again), median(readCompare));
    }
}

void pipeline() {
    // Both ways a lesson goes: into a view that holds it already (compared whole, no copy), and
    // into one that holds another text (compared until the first difference, then converted).
    const QByteArray bytes = lessonText(10 * 1000 * 1000);
    const std::string_view in(bytes.constData(), std::size_t(bytes.size()));
    const QString same = documentOf(bytes);
    const std::u16string_view sameText(reinterpret_cast<const char16_t *>(same.constData()),
                                       std::size_t(same.size()));
    const std::u16string other(sameText.substr(0, 64 * 1024));
    std::vector<double> reopen, first;
    for (int i = 0; i < 21; ++i) {
        reopen.push_back(msOf([&] {
            if (!lessons::documentTextEquals(in, sameText))
                qFatal("not the same text");
        }));
        first.push_back(msOf([&] {
            if (lessons::documentTextEquals(in, other) || documentOf(bytes).size() != same.size())
                qFatal("not the text expected");
        }));
    }
    const double mb = double(bytes.size()) / 1e6;
    std::printf("pipeline\t%.2f\t%.2f\n", mb / median(reopen), mb / median(first));
}

// The largest texts of each kind that the reader takes, and some just past the limits.
QByteArray worstCase(const char *name) {
    const auto is = [name](const char *n) { return std::strcmp(name, n) == 0; };
    const auto lines = qsizetype(lessons::LessonViewCapacity.lines);
    const auto lineBytes = qsizetype(lessons::LessonViewCapacity.lineBytes);
    const auto run = qsizetype(lessons::LessonViewCapacity.unbrokenBytes);
    if (is("empty-lines"))
        return QByteArray("\r\n").repeated(lines - 1);
    if (is("empty-lines-over"))
        return QByteArray("\r\n").repeated(8 * 1024 * 1024);
    if (is("one-letter-lines"))
        return QByteArray("a\r\n").repeated(lines - 1);
    if (is("line-of-words"))
        return QByteArray("kelime ").repeated(lineBytes / 7);
    if (is("line-of-runs"))
        return (QByteArray(run, 'x') + ' ').repeated(lineBytes / (run + 1));
    if (is("unbroken-over"))
        return QByteArray(1024 * 1024, 'x');
    if (is("lines-of-runs"))
        return ((QByteArray(run, 'x') + ' ').repeated(lineBytes / (run + 1)) + "\r\n")
            .repeated(qsizetype(lessons::LessonCapacity) / lineBytes - 1);
    if (is("capacity-of-text"))
        return lessonText(qsizetype(lessons::LessonCapacity));
    qFatal("no case %s", name);
}

void oneCase(Bench &b, const char *name) {
    const QByteArray bytes = worstCase(name);
    writeLesson(1, bytes);
    const long before = peakRssKiB();
    bool opened = true;
    const double ms = msOf([&] {
        try {
            b.form.ShowPage(b.contents);
            b.form.OpenLesson(1);
            b.form.repaint();
        } catch (const lessons::LessonError &) {
            opened = false;
        }
    });
    std::printf("case\t%s\t%lld\t%.1f\t%s\t%ld\n", name, (long long)bytes.size(), ms,
                opened ? "opened" : "refused", peakRssKiB() - before);
}

} // namespace

int main(int argc, char **argv) {
    Application app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("dersler"));
    QDir::setCurrent(dir.path());
    writeLesson(107, "son ders");
    Bench b;
    if (argc > 2 && std::strcmp(argv[1], "case") == 0) {
        oneCase(b, argv[2]);
        return 0;
    }
    ratio(b);
    growth(b);
    pipeline();
    return 0;
}
