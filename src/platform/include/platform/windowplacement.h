// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/outerplacement.h"
#include "platform/outsiderequests.h"

#include <QMargins>
#include <QObject>
#include <QRect>

#include <memory>
#include <optional>

class FrameExtentsRequest;
class FrameWatch;
class QTimer;
class QWidget;

// Puts a top-level window of fixed size, frame included, onto an outer rectangle of the screen,
// and keeps it there: it asks the window manager for its frame before the window is mapped,
// holds the first show back for a manager that is busy answering, follows a frame that comes
// late or changes (a manager that starts late or is replaced), makes again a request that a
// busy manager lost, learns the frame of a manager that announces none, fits Qt's own
// decorations where Qt draws them whenever they change, and turns down maximising, full screen
// and other sizes asked from outside, once each (a manager that insists gets its way). Once the
// user has moved the window, it stays where the user put it.
//
// The window asks two things of it: holdsBack() from its setVisible, and place() from its first
// show; everything else this sees by itself.
class WindowPlacement final : public QObject {
public:
    // Fixes the window at `layoutSize` for now and asks for the frame at once, so the window
    // manager works it out while the rest of the window is built.
    WindowPlacement(QWidget *window, const QRect &outer, const QSize &layoutSize);
    ~WindowPlacement() override;

    // Whether the window is not to be shown (or hidden) now: true while a manager that said it
    // would tell the frame has not yet. The window is then shown once it has, or after a while.
    bool holdsBack(bool visible);
    // The first show, after the native window exists and before it is mapped: the last moment
    // at which the outer geometry can be set without the user seeing the laid-out size first.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchFrame();
    void showHeldBack();
    void followFrame(const QMargins &frame);
    void placeInFrame(const QMargins &frame);
    void checkPlacement();
    void turnDownEnlarging();
    void turnDownSize(const QSize &size);
    void enlarged(bool on);
    void learnFrame();
    void fitDecorations();

    QWidget *m_window;
    QRect m_outer;
    std::unique_ptr<FrameExtentsRequest> m_frameExtents;
    // The manager may also answer after the wait, start later, or be replaced.
    std::unique_ptr<FrameWatch> m_frameWatch;
    OuterPlacement m_placement;
    std::optional<QMargins> m_announcedFrame;
    QTimer *m_showLimit = nullptr;
    QTimer *m_frameSettled = nullptr;
    QTimer *m_placementCheck = nullptr;
    QTimer *m_frameLearnt = nullptr;
    StateRefusal m_stateRefusal;
    SizeRefusal m_sizeRefusal;
    QMargins m_decorations;
    int m_placementRetries = 0;
    int m_undrawnLooks = 0;
    bool m_showHeld = false;
    bool m_showHeldOnce = false;
    bool m_placed = false;
    bool m_enlarged = false;
    bool m_decorationsWatched = false;
};

// Gives a top-level window the client rectangle `client` (logical pixels, from clientGeometry)
// and fixes it at that size. Before the window is mapped, this is what the window manager frames;
// afterwards it asks the manager to move and resize it.
void setClientGeometry(QWidget *window, const QRect &client);

// The ratio of device to logical pixels of a top-level window.
qreal windowPixelRatio(const QWidget *window);

// Fits a top-level window that has just been shown, before its first frame, into `outer`
// (logical pixels) together with the decorations Qt draws around it itself, where it does: on
// Wayland when the compositor leaves decorations to the client. Their size is known only once
// the window is shown, and changes when the compositor says it draws them after all, or not.
// Elsewhere the frame is not Qt's and this does nothing. `fitted`: the decorations the window
// is already fitted to (none at first). The decorations it is fitted to now.
QMargins fitOwnDecorations(QWidget *window, const QSize &outer, const QMargins &fitted = {});
