// Lesson-loading benchmark: how long opening a lesson of a given size takes through the real
// window (read, rewrite, decode, compare, replace), first open and reopen, and the memory it
// costs. Usage: bench_lessonload [MiB...]   (defaults: 0.01 1 4 16)
#include "ana/tform1.h"
#include "app/application.h"
#include "lessons/lessonfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

long maxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double timed(TForm1 &form, int lesson) {
    QElapsedTimer clock;
    clock.start();
    form.OpenLesson(lesson);
    QCoreApplication::processEvents(); // includes laying out and painting the first screen
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    Application app(argc, argv);
    QList<double> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toDouble();
    if (sizes.isEmpty())
        sizes = {0.01, 1, 4, 16};

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("dersler"));
    QDir::setCurrent(dir.path());
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();

    std::printf("%10s %12s %12s %14s\n", "size", "first open", "reopen", "max RSS");
    int lesson = 1;
    for (double mib : sizes) {
        const auto bytes = qsizetype(mib * 1024 * 1024);
        if (std::size_t(bytes) > lessons::LessonCapacity)
            continue;
        // Lines of Turkish text with LF breaks, so the rewrite has work to do.
        const QByteArray line = "Bu sat\xfdr bir PHP dersinin metnidir; de\xf0i\xfekenler ve "
                                "fonksiyonlar anlat\xfdl\xfdr.\n";
        QByteArray text;
        text.reserve(bytes);
        while (text.size() + line.size() <= bytes)
            text += line;
        QFile file(QStringLiteral("dersler/%1.txt").arg(lesson));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        const double first = timed(form, lesson);
        const double again = timed(form, lesson);
        std::printf("%7.2f MiB %9.1f ms %9.1f ms %10ld KiB\n", mib, first, again, maxRssKiB());
        ++lesson;
    }
    return 0;
}
