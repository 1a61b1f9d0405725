# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the reproducibility tests: copies of the tree as a new clone has them, two builds'
# surroundings that differ in everything a build must not depend on, and where two files differ.
# shellcheck shell=bash
# shellcheck disable=SC2154 # work is the sourcing test's

# copy_tree SOURCE DEST: SOURCE's files as git knows them (no build folders, no .git), with times
# of their own and modes after the umask, as a clone made now has them.
copy_tree() {
    mkdir -p "$2"
    # (A tree that is only a folder of another checkout is copied whole.)
    if [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]; then
        (cd "$1" && git ls-files -z --cached --others --exclude-standard |
             tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null)
    else
        (cd "$1" && tar --exclude=./.git --exclude=./build --exclude='./build-*' -cf - .)
    fi | tar -x --touch --no-same-permissions -f - -C "$2"
}

# first_surroundings COMMAND...: COMMAND as most machines run it.
first_surroundings() {
    (umask 022 && export TZ=UTC LC_ALL=C.UTF-8 LANGUAGE= && "$@")
}

# other_surroundings COMMAND...: COMMAND with another umask, a time zone 13:45 ahead of UTC (on
# another date for half the day), and Turkish rules for text (where "i" and "I" are no pair) if
# that locale can be made in a private folder ($work/locales, of the test that sources this),
# else the plain C locale.
other_surroundings() {
    local locales=$work/locales
    if [ ! -d "$locales/tr_TR.UTF-8" ]; then
        mkdir -p "$locales"
        localedef -i tr_TR -f UTF-8 "$locales/tr_TR.UTF-8" >/dev/null 2>&1 ||
            rm -rf "$locales/tr_TR.UTF-8"
    fi
    if [ -d "$locales/tr_TR.UTF-8" ]; then
        # (bash itself cannot load a locale from LOCPATH, which only its children see: no warning.)
        (umask 077 && export TZ='<+1345>-13:45' LOCPATH=$locales LANGUAGE=tr &&
             { export LC_ALL=tr_TR.UTF-8; } 2>/dev/null && "$@")
    else
        echo "(no tr_TR locale could be made: the second build runs in the C locale)"
        (umask 077 && export TZ='<+1345>-13:45' LC_ALL=C LANGUAGE= && "$@")
    fi
}

# same_bytes NAME FILE1 FILE2: passes if the two are identical, else shows where they differ.
same_bytes() {
    if cmp -s "$2" "$3"; then
        pass "$1: the same bytes ($(sha256sum <"$2" | cut -c1-16)...)"
        return 0
    fi
    fail "$1: $2 and $3 differ"
    if command -v diffoscope >/dev/null; then
        timeout 900 diffoscope --text - --no-progress "$2" "$3" 2>&1 | cut -c1-300 | head -n 400
    else
        cmp -l "$2" "$3" | head -n 40
    fi
    return 1
}
