#include "app/startup.h"

#include "accessibility/accessibility.h"
#include "app/apptitle.h"
#include "app/platformchoice.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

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

PlatformArguments choosePlatform(int argc, char **argv) {
#ifdef Q_OS_WIN
    // One platform only. Wine hands the Linux desktop's environment to Windows programs, and
    // its session variables must not send Qt looking for a Linux platform plugin.
    return {argc, argv, {}};
#else
    const SessionFacts session{variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"),
                               variable("XDG_SESSION_TYPE"), variable("DISPLAY"),
                               namesPlatform({argv + 1, std::size_t(argc > 1 ? argc - 1 : 0)})};
    return {argc, argv, preferredPlatform(session)};
#endif
}

namespace {

// One message as Qt gave it, to be given again.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct Holding {
    std::mutex mutex;
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    std::string failure; // the line to say should the connection fail
};

Holding &holding() {
    static Holding state;
    return state;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    Holding &state = holding();
    std::unique_lock lock(state.mutex);
    if (!state.holding) {
        lock.unlock();
        if (state.previous)
            state.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Qt's only fatal end while the application object is made is the display it could not
        // connect to. Nothing has been shown and nothing is kept: nothing is left to clean up.
        std::fprintf(stderr, "%s\n", state.failure.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    state.messages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

ConnectingToDisplay::ConnectingToDisplay(const PlatformArguments &arguments) {
    Holding &state = holding();
    const std::lock_guard lock(state.mutex);
    const std::string_view program = arguments.program();
#ifdef Q_OS_WIN
    state.failure = displayFailure(program, "windows", {}, {});
#else
    const std::string_view platform =
        arguments.platform().empty() ? variable("QT_QPA_PLATFORM") : arguments.platform();
    state.failure =
        displayFailure(program, platform, variable("WAYLAND_DISPLAY"), variable("DISPLAY"));
#endif
    state.holding = true;
    state.previous = qInstallMessageHandler(holdMessage);
}

ConnectingToDisplay::~ConnectingToDisplay() {
    connected();
}

void ConnectingToDisplay::connected() {
    Holding &state = holding();
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.holding)
            return;
        state.holding = false;
        messages.swap(state.messages);
        qInstallMessageHandler(state.previous);
    }
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        if (state.previous)
            state.previous(m.type, context, m.text);
    }
}

void prepareApplication(QApplication &) {
    QApplication::setApplicationName(applicationTitle(executablePath()));
    accessibility::install();
}

void giveProgramIcon(QApplication &app) {
    app.setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
}
