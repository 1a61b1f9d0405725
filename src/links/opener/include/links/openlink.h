// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace links {

// Hands a complete web address to the desktop's default handler and returns without waiting for
// it. Failure is silent by design: with no browser to start, the page simply stays as it is.
void OpenLink(const std::string &address);

} // namespace links
