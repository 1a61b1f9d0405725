// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/windowplacement.h"

#include "platform/frameextents.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// A manager taking the window into its frame announces the frame in the middle of its work, and
// may drop a request made then: the window follows once it has been quiet this long.
constexpr int FrameSettleMs = 50;
// And is looked at again after this, in case the manager did not take the request all the same.
constexpr int PlacementCheckMs = 250;
constexpr int PlacementRetries = 3;
// How long a window manager that is late to tell the frame may hold the window back at most.
constexpr int ShowHeldMs = 1000;
// A manager that announces no frame has built it this long after taking the window in.
constexpr int FrameLearntMs = 100;
// How often a frame not drawn yet is looked at again, FrameLearntMs apart, before the window is
// left where it is.
constexpr int UndrawnLooks = 50;

// Read by the window's accessible interfaces, which see no more of this layer than its window.
constexpr char DeviceGeometryProperty[] = "phpdDeviceGeometry";

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland() {
    return QGuiApplication::platformName() == u"wayland";
}

std::int64_t steadyMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Fixed from the start, so the window manager predicts the frame of a fixed-size window.
std::unique_ptr<FrameExtentsRequest> askFrameExtents(QWidget *window, const QSize &layoutSize) {
    window->setFixedSize(layoutSize);
    return std::make_unique<FrameExtentsRequest>(window);
}

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, const QRect &outer, const QSize &layoutSize)
    : m_window(window), m_outer(outer), m_frameExtents(askFrameExtents(window, layoutSize)),
      m_placement(outer) {
    window->installEventFilter(this);
}

WindowPlacement::~WindowPlacement() = default;

bool WindowPlacement::holdsBack(bool visible) {
    // A window manager that said it would tell the frame, and has not yet, is busy: it maps the
    // window only once it gets that far, after answering. Shown once the answer is here, the
    // window comes up as soon, and at its place, instead of where the manager puts it first.
    if (visible && !m_showHeldOnce && m_frameExtents->answerLate()) {
        m_showHeldOnce = true;
        m_showHeld = true;
        // Placed for no frame meanwhile, as after any wait in vain.
        placeInFrame(m_frameExtents->result());
        watchFrame();
        m_showLimit = new QTimer(this);
        m_showLimit->setSingleShot(true);
        connect(m_showLimit, &QTimer::timeout, this, &WindowPlacement::showHeldBack);
        m_showLimit->start(ShowHeldMs);
        return true;
    }
    if (!visible && m_showHeld) {
        m_showHeld = false;
        m_showLimit->stop();
    }
    return false;
}

void WindowPlacement::place() {
    if (m_placed)
        return;
    m_placed = true;
    placeInFrame(m_announcedFrame.value_or(m_frameExtents->result()));
    watchFrame();
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window) {
        // The native window, on Wayland: exposed, resized or repainted after the compositor has
        // said who draws the decorations.
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::UpdateRequest:
            fitDecorations();
            break;
        default:
            break;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::ShowToParent:
        // Sent once the window is shown, before anything is drawn: Qt's own decorations, where
        // it draws them, are known by now, or once the compositor has said who draws them, which
        // it may say late (cage) or change. The native window hears of that, not the widget.
        if (!m_decorationsWatched && onWayland() && m_window->windowHandle()) {
            m_decorationsWatched = true;
            m_window->windowHandle()->installEventFilter(this);
        }
        fitDecorations();
        break;
    case QEvent::WindowStateChange:
        turnDownEnlarging();
        break;
    case QEvent::Resize:
        turnDownSize(static_cast<QResizeEvent *>(event)->size());
        break;
    default:
        break;
    }
    return false;
}

void WindowPlacement::turnDownEnlarging() {
    // The window has one size. Window managers and Qt's own Wayland decorations offer to
    // maximise it or to make it full screen all the same; that request is turned down here.
    const Qt::WindowStates state = m_window->windowState();
    if (m_stateRefusal.refuse(state & Enlarged, steadyMs()))
        m_window->setWindowState(state & ~Enlarged);
}

void WindowPlacement::turnDownSize(const QSize &size) {
    // Only a window of one size, in its own state, keeps its size.
    if (m_window->windowState() & Enlarged || m_enlarged ||
        m_window->minimumSize() != m_window->maximumSize() || !m_window->isVisible())
        return;
    if (const auto own = m_sizeRefusal.given(size, m_window->minimumSize())) {
        // Asked once the manager's change is handled: asked from within, the window's own
        // handlers would hear of its own size first and of the manager's after it.
        QTimer::singleShot(0, this, [this, own = *own] {
            if (m_window->size() != own)
                m_window->resize(own);
        });
    }
}

void WindowPlacement::enlarged(bool on) {
    m_enlarged = on;
    m_placement.enlarged(on);
    // Given back its size, the window goes back to its place in the frame, once the manager
    // has put the frame back too.
    if (!on && m_frameSettled) {
        if (m_announcedFrame)
            m_frameSettled->start();
        else
            m_frameLearnt->start();
    }
}

void WindowPlacement::learnFrame() {
    const auto seen = m_frameWatch->unannouncedFrame();
    if (seen.frame) {
        m_undrawnLooks = 0;
        followFrame(*seen.frame);
    } else if (seen.undrawn && ++m_undrawnLooks < UndrawnLooks) {
        m_frameLearnt->start();
    }
}

void WindowPlacement::fitDecorations() {
    m_decorations = fitOwnDecorations(m_window, m_outer.size(), m_decorations);
}

void WindowPlacement::watchFrame() {
    if (m_frameWatch)
        return;
    m_frameSettled = new QTimer(this);
    m_frameSettled->setSingleShot(true);
    m_frameSettled->setInterval(FrameSettleMs);
    connect(m_frameSettled, &QTimer::timeout, this, [this] { placeInFrame(*m_announcedFrame); });
    m_placementCheck = new QTimer(this);
    m_placementCheck->setSingleShot(true);
    m_placementCheck->setInterval(PlacementCheckMs);
    connect(m_placementCheck, &QTimer::timeout, this, [this] { checkPlacement(); });
    m_frameLearnt = new QTimer(this);
    m_frameLearnt->setSingleShot(true);
    m_frameLearnt->setInterval(FrameLearntMs);
    connect(m_frameLearnt, &QTimer::timeout, this, [this] { learnFrame(); });
    m_frameWatch = std::make_unique<FrameWatch>(
        m_window, FrameWatch::Handlers{
                      [this](const QMargins &frame) { followFrame(frame); },
                      [this](bool framed) {
                          m_placement.reparented(framed);
                          m_undrawnLooks = 0;
                          m_frameLearnt->start();
                      },
                      [this](const QPoint &position, bool byManager) {
                          m_placement.moved(position, byManager ? OuterPlacement::Teller::Manager
                                                                : OuterPlacement::Teller::Server);
                      },
                      [this](bool on) { enlarged(on); },
                      [this] {
                          m_undrawnLooks = 0;
                          m_frameLearnt->start();
                      }});
}

void WindowPlacement::showHeldBack() {
    if (!m_showHeld)
        return;
    m_showHeld = false;
    m_showLimit->stop();
    m_window->setVisible(true);
}

void WindowPlacement::followFrame(const QMargins &frame) {
    m_announcedFrame = frame;
    // Shown at once, from the handling of the answer: shown one turn of the event loop later,
    // the window was found placed by openbox's own rules (centred) instead of where it asks.
    if (m_showHeld)
        showHeldBack();
    else if (m_placed)
        m_frameSettled->start();
}

void WindowPlacement::placeInFrame(const QMargins &frame) {
    const auto client = m_placement.frameKnown(frame, windowPixelRatio(m_window));
    if (!client)
        return;
    setClientGeometry(m_window, *client);
    const qreal r = windowPixelRatio(m_window);
    const QRect rounded(qRound(client->x() * r), qRound(client->y() * r),
                        qRound(client->width() * r), qRound(client->height() * r));
    // Qt still holds its rounding of the logical geometry: the window's accessible extents are
    // to be the ones on the screen, for as long as the window keeps that geometry.
    QWindow *handle = m_window->windowHandle();
    if (m_placement.target() != rounded) {
        placeClientInDevicePixels(m_window, m_placement.target());
        if (handle)
            handle->setProperty(DeviceGeometryProperty,
                                QVariantList{handle->geometry(), m_placement.target()});
    } else if (handle) {
        handle->setProperty(DeviceGeometryProperty, QVariant());
    }
    if (m_placementCheck) {
        m_placementRetries = 0;
        m_placementCheck->start();
    }
}

void WindowPlacement::checkPlacement() {
    const auto onScreen = m_frameWatch->clientOnScreen();
    if (!onScreen)
        return;
    if (const auto missed = m_placement.missed(*onScreen)) {
        // Qt believes the window is there already, so the request goes out past it.
        m_frameWatch->configure(*missed);
        if (++m_placementRetries < PlacementRetries)
            m_placementCheck->start();
    }
}

qreal windowPixelRatio(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    return handle ? handle->devicePixelRatio() : window->devicePixelRatioF();
}

void setClientGeometry(QWidget *window, const QRect &client) {
    window->setFixedSize(client.size());
    // At a fractional ratio Qt asks the window manager for sizes in steps of whole logical
    // pixels counted from a base of zero; a fixed size that is an odd number of device pixels is
    // then cut down to the step below. Counted from the fixed size itself, no step is needed.
    if (windowPixelRatio(window) != 1.0)
        window->setBaseSize(client.size());
    // A top-level's geometry is its client area; placed inside the frame's extents, the frame
    // itself lands on the outer rectangle.
    window->setGeometry(client);
}

QMargins fitOwnDecorations(QWidget *window, const QSize &outer, const QMargins &fitted) {
    // On X11 Qt's frame margins are the window manager's frame, already allowed for.
    if (!onWayland() || !window->windowHandle())
        return fitted;
    const QMargins decorations = window->windowHandle()->frameMargins();
    if (decorations != fitted)
        window->setFixedSize(outer.shrunkBy(decorations));
    return decorations;
}
