// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

// What a test may ask of its own process, without a toolkit.

// Whether the code runs under AddressSanitizer, which holds freed memory back and needs
// terabytes of address space for its shadow memory: GCC says so with a macro, clang with a
// feature test.
#if defined(__SANITIZE_ADDRESS__)
#define PHPD_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PHPD_UNDER_ASAN 1
#endif
#endif

namespace support {

// The number of file descriptors the process has open, or -1 if it cannot be told.
int openDescriptors();

} // namespace support
