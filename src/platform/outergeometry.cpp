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
