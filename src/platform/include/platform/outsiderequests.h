// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include <cstdint>
#include <optional>

// What a window of one size says to a state asked from outside (a window manager's or the user's
// maximise or full screen): no, once. A manager that insists, as a kiosk compositor does by
// asking again at once, gets its way: turned down each time, it and the window would trade
// requests for ever.
class StateRefusal final {
public:
    // The window's state is now `enlarged` (maximised or full screen) or not, at `nowMs` on a
    // steady clock: whether to ask for the normal state back.
    bool refuse(bool enlarged, std::int64_t nowMs);

private:
    std::optional<std::int64_t> m_refusedAt;
};

// The same for a size asked from outside, by a manager that resizes a window whose smallest and
// largest sizes are the same: asked back once for each size given, never in a loop. A manager
// that gives the same size again insists (a tiling one may), and the window takes it.
class SizeRefusal final {
public:
    // The window was given `size`; its own is `own`. The size to ask for instead, if any.
    std::optional<QSize> given(const QSize &size, const QSize &own);

private:
    std::optional<QSize> m_refused;
};
