// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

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
    // Whether a window manager that said it would answer has not within that wait: it is busy,
    // and will map the window only once it gets to the question, which comes first. Waits as
    // result() does, once.
    bool answerLate();

private:
    bool send();
    std::optional<QMargins> waitForAnswer() const;

    QWidget *m_window;
    bool m_sent = false;
    bool m_waited = false;
    std::optional<QMargins> m_answer;
};

// Follows what the window manager does with a top-level window once it is shown: the frame it
// announces (_NET_FRAME_EXTENTS) whenever that is set or changes, the window taken into or out
// of a frame, and where the window's client area is on the screen. A manager that answered late,
// started after the program or was replaced is seen here; the question above only sees the
// first. In device pixels. Does nothing on a platform without a window manager of this kind.
class FrameWatch final : public QAbstractNativeEventFilter {
public:
    struct Handlers {
        std::function<void(const QMargins &frame)> frame;
        // A window manager takes the window into its frame (`framed`), or gives it back to the
        // root window when it ends.
        std::function<void(bool framed)> reparented;
        // The client area's top-left corner on the screen, as the server reports it of a window
        // that is a child of the root window (`byManager` false), or as a manager tells it.
        std::function<void(const QPoint &position, bool byManager)> moved;
        // The manager has made the window full screen or maximised (in either direction), or
        // has given it back its own state.
        std::function<void(bool enlarged)> enlarged;
        // The manager has announced a frame whose window may hold a shadow it counted in, and
        // has not drawn it yet: unannouncedFrame() tells the frame once it has.
        std::function<void()> undrawn;
    };

    FrameWatch(QWidget *window, Handlers handlers);
    ~FrameWatch() override;
    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    // Where the client area is on the screen, as the server has it now; none when unknown.
    std::optional<QRect> clientOnScreen() const;
    // Asks for the client area at `rect` on the screen, past what the toolkit believes it is.
    void configure(const QRect &rect) const;
    // The frame as the windows show it, for a manager that frames the window and announces no
    // frame (i3, weston 10's XWayland): how far the client area lies inside what the user sees
    // of the manager's outermost window, a shadow drawn around it left out. For a manager that
    // announces as its frame the whole of a frame window with a shadow in it (weston 12 and
    // later), the announced frame less that shadow. No frame where the announced one is what
    // shows, or the manager has not framed the window.
    struct Unannounced {
        std::optional<QMargins> frame;
        // The manager has not drawn its frame yet, so its shadow cannot be told from it: ask
        // again later.
        bool undrawn = false;
    };
    Unannounced unannouncedFrame() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void noticeState() const;
    // The frame the windows show around the client, measured against `announced` when the
    // manager announced one.
    Unannounced frameShown(const std::optional<QMargins> &announced) const;
    QMargins announcedAsShown(const QMargins &announced) const;

    Handlers m_handlers;
    unsigned m_window = 0;
    unsigned m_root = 0;
    unsigned m_parent = 0;
    unsigned m_extentsAtom = 0;
    unsigned m_stateAtom = 0;
    unsigned m_fullScreenAtom = 0;
    unsigned m_maximisedAtoms[2] = {0, 0};
    bool m_installed = false;
    // The last announced frame found to hold a shadow, and the frame without it: announced again
    // while the frame window is redrawn, it is the same frame.
    struct Shadowed {
        QMargins announced;
        QMargins shown;
    };
    mutable std::optional<Shadowed> m_shadowed;
};

// Gives a top-level window that Qt has just placed the client rectangle `device` on the screen,
// in device pixels, and fixes it at that size for the window manager: for a rectangle that no
// logical one reaches, as Qt rounds each of its edges on its own. Does nothing without X11.
void placeClientInDevicePixels(QWidget *window, const QRect &device);
