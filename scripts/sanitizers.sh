# The whole suite again in build-asan/, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the "asan" preset): any report, a leak included, fails the test it came from. Qt and the
# system libraries are not instrumented, and none of what they report needed a suppression.
# shellcheck shell=bash

phpd_build_sanitized() {
    phpd_build asan
}

# The preset sets ASAN_OPTIONS and UBSAN_OPTIONS for every test.
phpd_test_sanitized() {
    (cd "$PHPD_ROOT" && ctest --preset asan --parallel "$(nproc)" "$@")
}
