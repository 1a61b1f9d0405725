// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/frameextents.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <utility>
#include <windows.h>

// Windows draws the frame itself, from the window's style, and places a window by its outer
// rectangle in device pixels (SetWindowPos, GetWindowRect). At 125, 150 or 200 % the frame is
// rarely a whole number of logical pixels, so no logical client rectangle puts the outer one
// exactly on the layout's: the frame is placed here in device pixels instead, and the logical
// placement is asked to put the client on the outer rectangle (a frame of zero), which is then
// the rectangle the frame is to cover.

namespace {

// The window's own frame and icons, kept by answering the messages that would change them.
class DeviceFrame final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DeviceFrame(QWidget *window);
    ~DeviceFrame() override;
    DeviceFrame(const DeviceFrame &) = delete;
    DeviceFrame &operator=(const DeviceFrame &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    RECT target(UINT dpi) const;
    bool filter(const MSG &msg, LRESULT *result);

    HWND m_hwnd;
    QRect m_outer;   // logical pixels, relative to the screen's top-left
    QPoint m_origin; // the screen's top-left in device pixels
    RECT m_target{};
    bool m_sizeMove = false;
    bool m_movedByUser = false;
    HICON m_small = nullptr;
    HICON m_big = nullptr;
};

int scaled(int logical, UINT dpi) {
    return int(std::lround(logical * double(dpi) / USER_DEFAULT_SCREEN_DPI));
}

DeviceFrame::DeviceFrame(QWidget *window)
    : QObject(window), m_hwnd(reinterpret_cast<HWND>(window->winId())) {
    const QScreen *screen = window->screen();
    m_outer = window->geometry().translated(-screen->geometry().topLeft());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (::GetMonitorInfoW(::MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor))
        m_origin = QPoint(int(monitor.rcMonitor.left), int(monitor.rcMonitor.top));
    m_target = target(::GetDpiForWindow(m_hwnd));

    // The icons the window has so far are taken off it: a window's own icon, small or big, and
    // its class's are what the frame draws in the title bar, where a dialog frame has none.
    // Asked for them (the task bar, the window switcher), the window still gives its icon.
    m_small = reinterpret_cast<HICON>(::SendMessageW(m_hwnd, WM_GETICON, ICON_SMALL, 0));
    m_big = reinterpret_cast<HICON>(::SendMessageW(m_hwnd, WM_GETICON, ICON_BIG, 0));
    ::DefWindowProcW(m_hwnd, WM_SETICON, ICON_SMALL, 0);
    ::DefWindowProcW(m_hwnd, WM_SETICON, ICON_BIG, 0);
    // Qt's windows share the class: its message boxes get the program icon of their own.
    ::SetClassLongPtrW(m_hwnd, GCLP_HICONSM, 0);
    ::SetClassLongPtrW(m_hwnd, GCLP_HICON, 0);

    QCoreApplication::instance()->installNativeEventFilter(this);
    // A dialog frame: WS_EX_DLGMODALFRAME is what keeps the icon off its title bar.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hwnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hwnd, GWL_EXSTYLE, exStyle | WS_EX_DLGMODALFRAME);
    ::SetWindowPos(m_hwnd, nullptr, m_target.left, m_target.top, m_target.right - m_target.left,
                   m_target.bottom - m_target.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

DeviceFrame::~DeviceFrame() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

RECT DeviceFrame::target(UINT dpi) const {
    const int left = m_origin.x() + scaled(m_outer.x(), dpi);
    const int top = m_origin.y() + scaled(m_outer.y(), dpi);
    return {left, top, left + scaled(m_outer.width(), dpi), top + scaled(m_outer.height(), dpi)};
}

bool DeviceFrame::nativeEventFilter(const QByteArray &, void *message, qintptr *result) {
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->hwnd != m_hwnd)
        return false;
    LRESULT answer = 0;
    const bool handled = filter(*msg, &answer);
    if (handled)
        *result = answer;
    return handled;
}

bool DeviceFrame::filter(const MSG &msg, LRESULT *result) {
    switch (msg.message) {
    case WM_SETICON: {
        // Qt gives every window the application's icon; it is kept for those who ask.
        HICON &icon = msg.wParam == ICON_BIG ? m_big : m_small;
        *result =
            reinterpret_cast<LRESULT>(std::exchange(icon, reinterpret_cast<HICON>(msg.lParam)));
        return true;
    }
    case WM_GETICON:
        // None for the title bar (ICON_SMALL); the task bar asks for ICON_BIG or ICON_SMALL2.
        if (msg.wParam == ICON_BIG)
            *result = reinterpret_cast<LRESULT>(m_big);
        else if (msg.wParam == ICON_SMALL2)
            *result = reinterpret_cast<LRESULT>(m_small ? m_small : m_big);
        return true;
    case WM_STYLECHANGING:
        // Qt sets the styles anew from the window's flags whenever they change.
        if (static_cast<int>(msg.wParam) == GWL_EXSTYLE)
            reinterpret_cast<STYLESTRUCT *>(msg.lParam)->styleNew |= WS_EX_DLGMODALFRAME;
        return false;
    case WM_GETMINMAXINFO: {
        // One size, in device pixels, where Qt would give its fixed logical size.
        auto *info = reinterpret_cast<MINMAXINFO *>(msg.lParam);
        info->ptMinTrackSize =
            info->ptMaxTrackSize = {m_target.right - m_target.left, m_target.bottom - m_target.top};
        return true;
    }
    case WM_WINDOWPOSCHANGING: {
        // Qt places the window from its rounded logical geometry: held on the device rectangle,
        // until the user moves it (by its title bar or its window menu).
        auto *pos = reinterpret_cast<WINDOWPOS *>(msg.lParam);
        if (!(pos->flags & SWP_NOSIZE)) {
            pos->cx = m_target.right - m_target.left;
            pos->cy = m_target.bottom - m_target.top;
        }
        if (!(pos->flags & SWP_NOMOVE)) {
            if (m_sizeMove)
                m_movedByUser = m_movedByUser || pos->x != m_target.left || pos->y != m_target.top;
            else if (!m_movedByUser) {
                pos->x = m_target.left;
                pos->y = m_target.top;
            }
        }
        return false;
    }
    case WM_ENTERSIZEMOVE:
        m_sizeMove = true;
        return false;
    case WM_EXITSIZEMOVE:
        m_sizeMove = false;
        return false;
    case WM_DPICHANGED: {
        // Another scale (the window moved to another monitor, or the setting changed): the same
        // logical rectangle in the new device pixels; Qt then moves the window.
        const RECT now = target(HIWORD(msg.wParam));
        if (m_movedByUser) {
            const auto *suggested = reinterpret_cast<const RECT *>(msg.lParam);
            m_target = {suggested->left, suggested->top, suggested->left + (now.right - now.left),
                        suggested->top + (now.bottom - now.top)};
        } else {
            m_target = now;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWidget *window) : m_window(window) {
    m_sent = send();
}

bool FrameExtentsRequest::send() {
    // The dialog frame of a fixed-size window: Windows' sizing frame would be drawn otherwise,
    // thicker, and with sizing cursors along an edge that cannot be dragged.
    m_window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const auto hwnd = reinterpret_cast<HWND>(m_window->winId());
    if (!hwnd)
        return false;
    // A dialog's window menu holds Move and Close only: Windows would list restoring, sizing,
    // minimising and maximising too, greyed out.
    if (HMENU menu = ::GetSystemMenu(hwnd, FALSE)) {
        for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            ::DeleteMenu(menu, command, MF_BYCOMMAND);
    }
    return true;
}

QMargins FrameExtentsRequest::result() {
    // Zero: the logical placement puts the client on the outer rectangle, and FrameWatch then
    // lays the frame over that rectangle in device pixels (above).
    return {};
}

bool FrameExtentsRequest::answerLate() {
    return false;
}

// Made as the window is first shown, before it is mapped: the window's geometry is then the
// outer rectangle the frame is to cover. The frame itself does not change once it is shown.
FrameWatch::FrameWatch(QWidget *window, Handlers handlers) : m_handlers(std::move(handlers)) {
    new DeviceFrame(window);
}

FrameWatch::~FrameWatch() = default;

std::optional<QRect> FrameWatch::clientOnScreen() const {
    return std::nullopt;
}

void FrameWatch::configure(const QRect &) const {}

void placeClientInDevicePixels(QWidget *, const QRect &) {}

FrameWatch::Unannounced FrameWatch::unannouncedFrame() const {
    return {};
}

void FrameWatch::noticeState() const {}

bool FrameWatch::nativeEventFilter(const QByteArray &, void *, qintptr *) {
    return false;
}
