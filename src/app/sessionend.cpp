#include "app/sessionend.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int) {
    // Only async-signal-safe work here: wake the event loop and let it do the rest.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void SessionEnd::catchSignals() {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

SessionEnd::SessionEnd(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {
    catchSignals();
    if (g_pipe[0] < 0)
        return;
    // A signal that came during start-up is already in the pipe: the notifier reports it as
    // soon as the event loop runs.
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        m_mainWindow->close();
        // Also ends any loop of a modal box that is up at the time.
        QCoreApplication::quit();
    });
}

SessionEnd::~SessionEnd() {
    // Not needed for a clean end: the handler stays safe until the process is gone (it only
    // writes to the pipe, which is never closed), so a signal that comes after this ends
    // nothing either way. Ignored, it does not even wake a loop that no longer runs.
    ::signal(SIGTERM, SIG_IGN);
    ::signal(SIGHUP, SIG_IGN);
}
