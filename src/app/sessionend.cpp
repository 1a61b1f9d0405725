// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/sessionend.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// Appends `text` to `out` and returns the end: for the signal handler, with no allocation.
char *append(char *out, const char *text) {
    while (*text)
        *out++ = *text++;
    return out;
}

char *appendNumber(char *out, long value) {
    char digits[24];
    int n = 0;
    unsigned long v =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0)
        *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

void onSignal(int signal, siginfo_t *info, void *) {
    // Only async-signal-safe work here: one line on the error output, so that a log tells this
    // end from a user's own close, then wake the event loop and let it do the rest.
    const int saved = errno;
    char line[96];
    char *end = append(line, "php-dersleri: ended by ");
    end = append(end, signal == SIGTERM ? "SIGTERM" : "SIGHUP");
    // Sent by a process (kill), the system names it; the kernel itself names none.
    if (info && info->si_code == SI_USER) {
        end = append(end, " from PID ");
        end = appendNumber(end, info->si_pid);
    }
    end = append(end, "\n");
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, line, static_cast<size_t>(end - line));
    const char byte = 1;
    n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void SessionEnd::catchSignals() {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_sigaction = onSignal;
    sigemptyset(&action.sa_mask);
    // Neither signal interrupts the other's line.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

SessionEnd::SessionEnd(QWidget *mainWindow) : m_mainWindow(mainWindow) {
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
