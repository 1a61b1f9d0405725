// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "support/process.h"

#include <dirent.h>

int support::openDescriptors() {
    DIR *fds = ::opendir("/proc/self/fd");
    if (fds == nullptr)
        return -1;
    int count = 0;
    // Dot entries and the listing's own descriptor count too, cancelling in differences.
    while (::readdir(fds) != nullptr)
        ++count;
    ::closedir(fds);
    return count;
}
