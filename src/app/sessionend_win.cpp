// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/sessionend.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include <windows.h>

namespace {

// Windows ends a session (log-off, shut-down) by asking every top-level window with
// WM_QUERYENDSESSION, which Qt answers yes for a program that has nothing to save, and then
// telling it with WM_ENDSESSION. Once that message is answered the system may end the process at
// any moment, with whatever status it likes, so the program closes its window and ends itself
// there, with status 0, as after any other close.
class EndSessionFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    // Owned by the SessionEnd that makes it, and taken off the application with it.
    EndSessionFilter(QWidget *mainWindow, QObject *owner)
        : QObject(owner), m_mainWindow(mainWindow) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~EndSessionFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    EndSessionFilter(const EndSessionFilter &) = delete;
    EndSessionFilter &operator=(const EndSessionFilter &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE)
            return false; // FALSE: another program refused, and the session goes on
        m_mainWindow->close();
        ::ExitProcess(0);
    }

private:
    QWidget *m_mainWindow;
};

} // namespace

// Windows tells a starting program nothing it must catch before its window exists.
void SessionEnd::catchSignals() {}

SessionEnd::SessionEnd(QWidget *mainWindow) : m_mainWindow(mainWindow) {
    new EndSessionFilter(m_mainWindow, this);
}

SessionEnd::~SessionEnd() = default;
