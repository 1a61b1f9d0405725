#include "app/programidentity.h"

#include "accessibility/accessibility.h"
#include "app/apptitle.h"

#include <QApplication>
#include <QIcon>

#include <cstddef>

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

} // namespace

void prepareApplication(QApplication &) {
    QApplication::setApplicationName(applicationTitle(executablePath()));
    accessibility::install();
}

void giveProgramIcon(QApplication &app) {
    app.setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
}
