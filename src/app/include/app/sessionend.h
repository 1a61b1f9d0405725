// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// The desktop ends a session (log-off, shut-down) by sending SIGTERM or SIGHUP. The program
// agrees at once: the signal is turned into an ordinary close of the main window inside the
// event loop, so the process ends as after any other close, with status 0.
class SessionEnd final : public QObject {
    Q_OBJECT
public:
    // Called first thing at start: a session that ends while the program is still starting
    // is then answered the same way, once the event loop runs, instead of killing it.
    static void catchSignals();

    // Made beside the main window (on the stack in main), not owned by it.
    explicit SessionEnd(QWidget *mainWindow);
    ~SessionEnd() override;

private:
    QWidget *m_mainWindow;
    QSocketNotifier *m_notifier = nullptr;
};
