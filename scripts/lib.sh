# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the project's scripts: installing what is missing, and building.
# shellcheck shell=bash
# shellcheck disable=SC2034 # the package lists are read by the scripts that source this

PHPD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the reader needs on a fresh Debian 12. The headings are in the stand-in
# for Verdana bold italic, DejaVu Sans Bold Oblique, which fonts-dejavu-extra ships: without it
# they are slanted by Qt and differ from the README's pictures.
# dpkg-dev: the scripts read the release's version and date from debian/changelog with it.
PHPD_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libfontconfig-dev
                     dpkg-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
# What scripts/screenshots needs on top: an X server with openbox, real input, a screen dump.
PHPD_SCREENSHOT_PACKAGES=(xvfb xauth openbox xdotool x11-utils x11-apps python3)
# What the tests need on top: a real X server, a window manager and real input.
PHPD_TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils wmctrl strace python3 python3-xlib)
# The Debian package (scripts/deb): its source package, sbuild and the clean chroot it builds in,
# lintian.
PHPD_DEB_PACKAGES=(dpkg-dev git sbuild schroot debootstrap lintian)
# Packaging tests: installing, the .deb and its checkers (the autopkgtest and reprotest run in the
# chroot too), reading the lesson view's text back and the menu entry through GLib; running the
# course's PHP examples with every extension the course installs.
PHPD_TEST_PACKAGES+=("${PHPD_DEB_PACKAGES[@]}" autopkgtest piuparts reprotest diffoscope-minimal
                     desktop-file-utils appstream man-db xclip gir1.2-glib-2.0
                     php-cli php-mbstring php-sqlite3 php-intl php-mysql)
# Lint: clang-tidy and clazy on the program's sources, clang-format on every C++ file, shellcheck
# on every script, flake8 on every Python file, reuse on every file's licence.
PHPD_TEST_PACKAGES+=(clang-tidy clazy clang-format shellcheck flake8 reuse)
# Screenshots and X resources (scale), a private session bus and AT-SPI (screen readers), a
# headless Wayland compositor and Qt's Wayland platform.
PHPD_TEST_PACKAGES+=(x11-apps x11-xserver-utils dbus-daemon at-spi2-core python3-gi
                     gir1.2-atspi-2.0 weston qt6-wayland)
# A font without the text's glyphs, to stand in for the wanted families where none is usable.
PHPD_TEST_PACKAGES+=(fonts-noto-color-emoji)
# Two builds compared byte for byte, where they differ shown by diffoscope; a Turkish locale made.
PHPD_TEST_PACKAGES+=(diffoscope-minimal python3-debian locales)
# The window managers and compositors of tests/managers, as Debian ships them: xfwm4 keeps its
# settings behind a session bus (dbus-daemon, above), kwin_x11 draws no frame without a
# decoration, mutter runs in a private session bus of its own (dbus-run-session), cage does
# not start without the XWayland server, which its package only recommends, and sway is told at
# run time who draws a window's decorations.
PHPD_TEST_PACKAGES+=(xfwm4 kwin-x11 kwin-style-breeze i3-wm icewm cage xwayland mutter sway)
# The screen reader Orca, with speech-dispatcher for its speech (tests/orca).
PHPD_TEST_PACKAGES+=(orca speech-dispatcher espeak-ng python3-speechd gir1.2-wnck-3.0 bsdutils)

# phpd_install PACKAGE...: installs the Debian packages of those named that are missing, with
# apt-get (through sudo unless root). With PHPD_NO_INSTALL=1 it installs nothing and only says
# what is missing, for a machine whose owner installs things themselves (or not Debian's way).
phpd_install() {
    local missing=() pkg
    if ! command -v dpkg-query >/dev/null; then
        if [ "${PHPD_NO_INSTALL:-}" = 1 ]; then
            echo "PHPD_NO_INSTALL=1: installing nothing; this needs (Debian's names): $*" >&2
            return 0
        fi
        echo "No dpkg-query: not a Debian system. Install what Debian calls the packages below," \
            "then run again with PHPD_NO_INSTALL=1: $*" >&2
        return 1
    fi
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    if [ "${PHPD_NO_INSTALL:-}" = 1 ]; then
        [ ${#missing[@]} -eq 0 ] ||
            echo "PHPD_NO_INSTALL=1: not installing the missing ${missing[*]}" >&2
        phpd_font_cache_stale &&
            echo "PHPD_NO_INSTALL=1: the system's font cache is stale (sudo fc-cache --system-only)" >&2
        return 0
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${#missing[@]} packages: ${missing[*]}"
        # Wait for another apt run on the same machine instead of failing on its lock.
        local lock=(-o DPkg::Lock::Timeout=900)
        # dpkg writes a few lines per package whatever apt-get's -qq says: shown only on failure.
        phpd_quiet "${sudo[@]}" apt-get "${lock[@]}" update -qq || return
        # sudo clears the environment: the variable is passed on its command line instead.
        phpd_quiet "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install \
            -y -qq --no-install-recommends "${missing[@]}" || return
    fi
    # Fonts set up after fontconfig's trigger ran in the same apt run (fonts-urw-base35 is one)
    # leave the system's font cache stale. Every program started with a new HOME then scans the
    # fonts again at its start, slowly, and writes a cache of its own: the tests' programs do.
    if phpd_font_cache_stale; then
        echo "Updating the system's font cache"
        "${sudo[@]}" fc-cache --system-only
    fi
}

# True when the system's font cache misses fonts, seen as fontconfig writing a cache of its own
# under a new HOME.
phpd_font_cache_stale() {
    command -v fc-list >/dev/null || return 1
    local home stale=1
    home=$(mktemp -d)
    HOME=$home XDG_CACHE_HOME=$home/.cache fc-list >/dev/null 2>&1 || true
    [ -z "$(ls -A "$home")" ] || stale=0
    rm -rf "$home"
    return "$stale"
}

# Runs a command with its output held back, and shows that output only when it fails.
phpd_quiet() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# phpd_progress LABEL COMMAND...: runs a build with its output held back as phpd_quiet does, and
# meanwhile shows how far it is, from ninja's [step/steps] lines, on one line of a terminal.
phpd_progress() {
    local label=$1 log status=0
    shift
    log=$(mktemp)
    "$@" > >(tee "$log" | phpd_count_steps "$label") 2>&1 || status=$?
    wait "$!" 2>/dev/null || true
    [ "$status" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

phpd_count_steps() {
    local line last=""
    [ -t 2 ] || echo "$1 ..." >&2
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            last="${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
            [ ! -t 2 ] || printf '\r%s: step %s' "$1" "$last" >&2
        fi
    done
    if [ -t 2 ]; then
        [ -z "$last" ] || printf '\r%s: done (%s steps)\n' "$1" "${last#* of }" >&2
    fi
}

# phpd_configure PRESET [CMake arguments...] and phpd_compile PRESET [build arguments...]: one of
# the builds of CMakePresets.json, each in its own folder (default: build/, asan: build-asan/,
# run: build-run/, release: build-release/, bench: build-bench/, fuzz: build-fuzz/, windows).
phpd_configure() {
    local preset=$1
    shift
    (cd "$PHPD_ROOT" && cmake --preset "$preset" "$@")
}

phpd_compile() {
    local preset=$1
    shift
    (cd "$PHPD_ROOT" && cmake --build --preset "$preset" --parallel "$(nproc)" "$@")
}

phpd_build() {
    phpd_configure "$1" && phpd_compile "$1"
}
