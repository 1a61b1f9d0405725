#include "platform/frameextents.h"

#include <QWidget>
#include <QWindow>

// Windows draws the frame itself, from the window's style, so the frame is known as soon as the
// native window exists: Qt works it out from that style and reports it as the window's frame
// margins. There is nothing to wait for.
FrameExtentsRequest::FrameExtentsRequest(QWidget *window) : m_window(window) {
    m_sent = send();
}

bool FrameExtentsRequest::send() {
    m_window->winId();
    return m_window->windowHandle() != nullptr;
}

QMargins FrameExtentsRequest::result() {
    // Asked now rather than when the window was created: the style, and with it the frame, is
    // final only once every flag of the window is set.
    const QWindow *window = m_sent ? m_window->windowHandle() : nullptr;
    return window ? window->frameMargins() : QMargins{};
}
