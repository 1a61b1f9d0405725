#include "app/startup.h"

#include "accessibility/accessibility.h"
#include "app/apptitle.h"
#include "app/platformchoice.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <string_view>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The file the process runs, as the kernel knows it: renaming the executable renames the
// program. Cheaper than Qt's own search for it, which start-up would wait for.
QString executablePath() {
#ifndef Q_OS_WIN
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && std::size_t(n) < sizeof path)
        return QString::fromLocal8Bit(path, n);
#endif
    // On Windows this is the module's own file name, which the system tells at once.
    return QApplication::applicationFilePath();
}

[[maybe_unused]] std::string_view variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

void choosePlatform(int argc, char **argv) {
#ifdef Q_OS_WIN
    // One platform only. Wine hands the Linux desktop's environment to Windows programs, and
    // its session variables must not send Qt looking for a Linux platform plugin.
    static_cast<void>(argc);
    static_cast<void>(argv);
#else
    const SessionFacts session{variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"),
                               variable("XDG_SESSION_TYPE"), variable("DISPLAY"),
                               namesPlatform({argv + 1, std::size_t(argc > 1 ? argc - 1 : 0)})};
    const std::string platform = preferredPlatform(session);
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
#endif
}

void prepareApplication(QApplication &) {
    QApplication::setApplicationName(applicationTitle(executablePath()));
    accessibility::install();
}

void giveProgramIcon(QApplication &app) {
    app.setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
}
