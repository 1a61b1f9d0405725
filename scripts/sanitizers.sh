# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# The whole suite again in build-asan/, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the "asan" preset): any report, a leak included, fails the test it came from. Qt and the
# system libraries are not instrumented; the one leak of Qt's own that needs a suppression (Qt
# 6.8's, at exit) is in tests/support/lsan-qt.supp, with the reason.
# shellcheck shell=bash

phpd_build_sanitized() {
    phpd_build asan
}

# The preset sets ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS for every test.
phpd_test_sanitized() {
    (cd "$PHPD_ROOT" && ctest --preset asan --parallel "$(nproc)" "$@")
}
