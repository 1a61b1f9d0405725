// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/outergeometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// The logical length whose device length, as Qt rounds it, lands nearest `device`. Of two
// equally near, the larger: it keeps a frame's left and top edges on the screen.
int nearestLogical(qreal device, qreal ratio) {
    const int guess = int(std::floor(device / ratio));
    int best = guess;
    qreal bestError = -1;
    for (int candidate = guess - 1; candidate <= guess + 2; ++candidate) {
        const qreal error = std::abs(qRound(candidate * ratio) - device);
        if (bestError < 0 || error <= bestError) {
            best = candidate;
            bestError = error;
        }
    }
    return best;
}

} // namespace

QRect clientGeometry(const QRect &outer, const QMargins &frame, qreal devicePixelRatio) {
    const qreal r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return {nearestLogical(outer.left() * r + frame.left(), r),
            nearestLogical(outer.top() * r + frame.top(), r),
            nearestLogical(outer.width() * r - frame.left() - frame.right(), r),
            nearestLogical(outer.height() * r - frame.top() - frame.bottom(), r)};
}

std::optional<QRect> OuterPlacement::frameKnown(const QMargins &frame, qreal devicePixelRatio) {
    if (m_enlarged)
        return std::nullopt;
    if (!m_restored)
        noticeUserMove(frame);
    if (m_movedByUser || (m_frame == frame && !m_newManager && !m_restored))
        return std::nullopt;
    m_restored = false;
    const qreal r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QRect client = clientGeometry(m_outer, frame, r);
    m_frame = frame;
    m_newManager = false;
    // Where the server puts the client area, as Qt rounds each of these on its own.
    m_target = QRect(qRound(client.x() * r), qRound(client.y() * r), qRound(client.width() * r),
                     qRound(client.height() * r));
    m_arrived = m_position == m_target.topLeft();
    return client;
}

void OuterPlacement::noticeUserMove(const QMargins &frame) {
    // Judged only now: a manager whose frame changes reports the client's move first and the
    // frame after it, as if the user had moved the window. It keeps either the frame where it
    // was, or the client; a user moves both.
    if (!m_frame || !m_arrived || !m_position || m_movedByUser)
        return;
    const QPoint placed = m_target.topLeft() - QPoint(m_frame->left(), m_frame->top());
    const QPoint now = *m_position;
    m_movedByUser = now - QPoint(m_frame->left(), m_frame->top()) != placed &&
                    now - QPoint(frame.left(), frame.top()) != placed;
}

void OuterPlacement::reparented(bool framed) {
    // Where the window was under the manager that had it is final.
    if (m_frame)
        noticeUserMove(*m_frame);
    m_framed = framed;
    m_newManager = true;
    m_arrived = false;
}

void OuterPlacement::moved(const QPoint &position, Teller teller) {
    // Out of a frame the server says where the window is, and a manager has no say yet: one
    // about to take the window into its frame may tell it a position it no longer has (a busy
    // openbox tells 0,0), which would pass for the user's move once the window is framed.
    if (teller == Teller::Manager && !m_framed)
        return;
    m_position = position;
    // Until the window has once been where it was sent, a position elsewhere is the manager's
    // own placement, or a report sent before it took the request.
    if (m_frame && position == m_target.topLeft())
        m_arrived = true;
}

std::optional<QRect> OuterPlacement::missed(const QRect &onScreen) const {
    if (m_movedByUser || m_enlarged || !m_frame || onScreen == m_target)
        return std::nullopt;
    return m_target;
}

void OuterPlacement::enlarged(bool on) {
    if (on == m_enlarged)
        return;
    m_enlarged = on;
    // Where the manager put the window back is its own doing, not the user's, until placed again.
    if (!on) {
        m_restored = true;
        m_arrived = false;
    }
}
