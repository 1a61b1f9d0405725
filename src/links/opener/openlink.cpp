// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "links/openlink.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace links {

void OpenLink(const std::string &address) {
    // fromEncoded in strict mode keeps the bytes as they are: the addresses are plain ASCII with
    // nothing to escape, and the browser must see exactly what the site expects.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    // The result is ignored on purpose: the program shows nothing when no handler can be started.
    static_cast<void>(QDesktopServices::openUrl(url));
}

} // namespace links
