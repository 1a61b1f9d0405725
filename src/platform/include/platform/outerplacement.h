// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

// Keeps a top-level window on its outer rectangle while the window manager's frame becomes known
// or changes (a manager that answers late, starts late or is replaced), until the user moves the
// window: from then on it stays where the user put it. Told what the window manager does, it
// says where the client area is to go. Positions and frames in device pixels, as X11 reports
// them; the client rectangle in logical pixels.
class OuterPlacement final {
public:
    // Who says where the client area is on the screen: the X server, of a window that is a
    // child of the root window, or the window manager, in a message of its own (as ICCCM has it
    // tell a window in its frame).
    enum class Teller { Server, Manager };

    // Made before the window is first mapped, when it is in no frame yet.
    explicit OuterPlacement(const QRect &outer) : m_outer(outer) {}

    // The frame is now `frame`: the client rectangle to give the window, or none when it is to
    // be left as it is (the same frame as before, or a window the user has moved).
    std::optional<QRect> frameKnown(const QMargins &frame, qreal devicePixelRatio);
    // A window manager has taken the window into its frame (`framed`), or given it back to the
    // root window: what it does with the window until it announces its frame is its own
    // placement, not the user's.
    void reparented(bool framed);
    // The client area is now at `position` on the screen, as `teller` says. A manager's word
    // counts once it has the window in its frame, the server's until then.
    void moved(const QPoint &position, Teller teller);
    // Where the client area, found at `onScreen`, is still to go, in device pixels: a manager
    // busy taking the window into its frame can lose a request. None when it is where it was
    // sent, or is to be left alone.
    std::optional<QRect> missed(const QRect &onScreen) const;
    // The manager has made the window full screen or maximised it (while it insists), or has
    // given it back its own size. Meanwhile its frames and positions are the manager's state,
    // not a placement to follow (xfwm4 announces no frame while a window is full screen), and
    // the next frame known afterwards places the window again, even when it is the same.
    void enlarged(bool on);

    bool movedByUser() const { return m_movedByUser; }
    // Where the client area goes on the screen, in device pixels, for the last frame known.
    const QRect &target() const { return m_target; }

private:
    void noticeUserMove(const QMargins &frame);

    QRect m_outer;
    std::optional<QMargins> m_frame;
    QRect m_target;
    std::optional<QPoint> m_position;
    bool m_framed = false;
    bool m_arrived = false;
    bool m_newManager = false;
    bool m_movedByUser = false;
    bool m_enlarged = false;
    bool m_restored = false;
};
