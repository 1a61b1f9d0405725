// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/outerplacement.h"

#include "platform/outergeometry.h"

#include <cmath>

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
    // At a whole ratio every edge of the outer rectangle is a device pixel, so the frame can
    // cover it exactly; the client then goes where no logical rectangle takes it when a frame
    // edge is odd (openbox at 200 %), and Qt's rounding of `client` is one pixel over. At other
    // ratios the client goes where Qt puts `client`, rounding each of these on its own.
    if (r == std::round(r))
        m_target =
            QRect(qRound(m_outer.x() * r) + frame.left(), qRound(m_outer.y() * r) + frame.top(),
                  qRound(m_outer.width() * r) - frame.left() - frame.right(),
                  qRound(m_outer.height() * r) - frame.top() - frame.bottom());
    else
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
