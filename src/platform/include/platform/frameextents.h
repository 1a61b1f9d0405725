#pragma once

#include <QMargins>

class QWidget;

// Asks the window manager which frame it will put around a top-level window once it is mapped
// (left, top = title bar, right, bottom). The question goes out when this is made and the answer
// is collected by result(), so the window manager can work it out while the window is built.
// In device pixels, as the window manager counts them. Zero when no window manager can say, or
// on a platform without one (offscreen).
class FrameExtentsRequest final {
public:
    // Creates the window's native window if it has none yet.
    explicit FrameExtentsRequest(QWidget *window);

    // Waits, briefly at most, for the answer; zero when none comes.
    QMargins result();

private:
    bool send();

    QWidget *m_window;
    bool m_sent = false;
};
