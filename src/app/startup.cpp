#include "app/startup.h"

#include "accessibility/accessibility.h"
#include "app/apptitle.h"

#include <QApplication>
#include <QIcon>

#include <unistd.h>

namespace {

// The file the process runs, as the kernel knows it: renaming the executable renames the
// program. Cheaper than Qt's own search for it, which start-up would wait for.
QString executablePath() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && std::size_t(n) < sizeof path)
        return QString::fromLocal8Bit(path, n);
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
