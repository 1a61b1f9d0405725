# The whole suite again in build-asan/, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# any report, a leak included, fails the test it came from. Qt and the system libraries are not
# instrumented, and none of what they report needed a suppression.
# shellcheck shell=bash

phpd_build_sanitized() {
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake -S "$PHPD_ROOT" -B "$PHPD_ROOT/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" &&
        cmake --build "$PHPD_ROOT/build-asan" --parallel "$(nproc)"
}

# Every test runs, but one: a sanitized program carries the names of its source files for its
# reports, and the package test refuses a program that names the build folder. No package is
# ever made from this build; the plain run checks the one that is.
phpd_test_sanitized() {
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$PHPD_ROOT/build-asan" --output-on-failure --parallel "$(nproc)" \
        --exclude-regex '^install_deb$' "$@"
}
