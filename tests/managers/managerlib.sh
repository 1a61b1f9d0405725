# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the managers' tests: an unprivileged user for the compositors that refuse root, a
# private copy of the program and course that user can read, the program's CPU time, and
# waiting for a window manager to have done with a request.
# shellcheck shell=bash

# The user the compositors run as: cage and sway refuse root. Made once, when running as root.
manager_user() {
    if [ "$(id -u)" -ne 0 ]; then
        id -un
        return
    fi
    local user=phpd-managers
    id "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$user" 2>/dev/null || id "$user" >/dev/null 2>&1 || return 1
    echo "$user"
}

# private_copy BINARY COURSE_DIR DIR: the program and the course in DIR, readable by anyone, so
# that the unprivileged user can run it wherever the build is. Sets bin and course.
private_copy() {
    mkdir -p "$3/course"
    cp "$1" "$3/php-dersleri"
    cp -r "$2/dersler" "$3/course/"
    chmod -R a+rX "$3"
    # shellcheck disable=SC2034 # for the test that sources this
    bin=$3/php-dersleri
    # shellcheck disable=SC2034
    course=$3/course
}

# cpu_ticks PID: the process's user and system time so far, in clock ticks
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# idle_cpu_ms PID SECONDS: the CPU time the process takes while nothing is asked of it
idle_cpu_ms() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$1")
    sleep "$2"
    after=$(cpu_ticks "$1")
    echo $(((after - before) * 1000 / hz))
}

# settled COMMAND...: once what COMMAND prints has stayed the same for half a second (polled
# every 0.1 s, at most 6 s), that last output. A manager and the program are done with a request
# when nothing about the window changes any more: there is no event for "nothing more".
settled() {
    local last now same=0
    last=$("$@")
    for _ in $(seq 60); do
        sleep 0.1
        now=$("$@")
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && break
        else
            same=0
            last=$now
        fi
    done
    echo "$last"
}
