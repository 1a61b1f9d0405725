// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/outsiderequests.h"

namespace {

// A compositor that insists answers the refusal at once; a user who asks again takes longer.
constexpr std::int64_t InsistMs = 1000;

} // namespace

bool StateRefusal::refuse(bool enlarged, std::int64_t nowMs) {
    if (!enlarged)
        return false;
    if (m_refusedAt && nowMs - *m_refusedAt < InsistMs)
        return false;
    m_refusedAt = nowMs;
    return true;
}

std::optional<QSize> SizeRefusal::given(const QSize &size, const QSize &own) {
    if (size == own) {
        m_refused.reset();
        return std::nullopt;
    }
    if (m_refused == size)
        return std::nullopt;
    m_refused = size;
    return own;
}
