#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_clang_tidy.sh BUILD_DIR SOURCE_DIR
# clang-tidy, with the checks of the tree's .clang-tidy (every finding an error), finds nothing in
# src/: each source file the build compiles, as it compiles it (compile_commands.json), and the
# headers of src/ they include. (The Windows variants, *_win.cpp, are not compiled here.)
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
if [ ! -f "$build/compile_commands.json" ]; then
    echo "FAIL: no $build/compile_commands.json (configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON)"
    exit 1
fi
echo "$(clang-tidy --version | sed -n 's/^ *\(.*LLVM version.*\)/\1/p') on the sources under $source/src"
run-clang-tidy -quiet -extra-arg=-fno-color-diagnostics -p "$build" -j "$(nproc)" -header-filter="^$source/src/" "^$source/src/" \
    >"$build/clang-tidy.log" 2>&1
status=$?
# The findings, without the command lines and the counts of suppressed warnings.
grep -vE '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|Enabled checks|Running clang-tidy)' \
    "$build/clang-tidy.log"
if [ "$status" -eq 0 ]; then
    echo "PASS: clang-tidy finds nothing in src/"
else
    echo "FAIL: clang-tidy (status $status); the whole log is $build/clang-tidy.log"
fi
exit "$status"
