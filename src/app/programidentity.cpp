// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/programidentity.h"

#include "accessibility/accessibility.h"
#include "app/apptitle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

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

void prepareApplication() {
    QApplication::setApplicationName(applicationTitle(executablePath()));
    // Without it Qt names the executable; the entry is installed under one name whatever the
    // executable is called. On X11 the entry names the window class (StartupWMClass) instead.
    QGuiApplication::setDesktopFileName(QStringLiteral(PHPD_APP_ID));
    accessibility::install();
}

void nameTaskBarEntry(QWidget &window) {
    window.setWindowIconText(QApplication::applicationName());
}

void giveProgramIcon(QApplication &app) {
    app.setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
}
