#include "platform/frameextents.h"

#include <QWidget>

#include <utility>
#include <windows.h>

// Windows draws the frame itself, from the window's style, so the frame is known as soon as the
// native window exists: it is what the window's rectangle holds around its client area. Qt's
// own frame margins leave out the borders that Windows 10 and later draw invisible; the outer
// size is the window's rectangle with them, as SetWindowPos and GetWindowRect know it.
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
    if (!m_sent)
        return {};
    // Measured now rather than when the window was made: the style, and with it the frame, is
    // final only once every flag of the window is set.
    const auto hwnd = reinterpret_cast<HWND>(m_window->winId());
    RECT outer{};
    RECT client{};
    POINT origin{0, 0};
    if (!::GetWindowRect(hwnd, &outer) || !::GetClientRect(hwnd, &client) ||
        !::ClientToScreen(hwnd, &origin))
        return {};
    // Device pixels, as the header promises: the geometry code turns them into Qt's logical ones.
    return {int(origin.x - outer.left), int(origin.y - outer.top),
            int(outer.right - (origin.x + client.right)),
            int(outer.bottom - (origin.y + client.bottom))};
}

bool FrameExtentsRequest::answerLate() {
    return false;
}

// Windows draws the frame from the window's style, which does not change once it is shown.
FrameWatch::FrameWatch(QWidget *, Handlers handlers) : m_handlers(std::move(handlers)) {}

FrameWatch::~FrameWatch() = default;

std::optional<QRect> FrameWatch::clientOnScreen() const {
    return std::nullopt;
}

void FrameWatch::configure(const QRect &) const {}

std::optional<QMargins> FrameWatch::unannouncedFrame() const {
    return std::nullopt;
}

void FrameWatch::noticeState() const {}

bool FrameWatch::nativeEventFilter(const QByteArray &, void *, qintptr *) {
    return false;
}
