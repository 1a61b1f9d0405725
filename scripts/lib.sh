# Shared by the project's scripts: installing what is missing, and building.
# shellcheck shell=bash

PHPD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the reader needs on a fresh Debian 12. The headings are in the stand-in
# for Verdana bold italic, DejaVu Sans Bold Oblique, which fonts-dejavu-extra ships: without it
# they are slanted by Qt and differ from the README's pictures.
PHPD_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libfontconfig-dev
                     fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
# What the tests need on top: a real X server, a window manager and real input.
PHPD_TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils wmctrl strace python3 python3-xlib)
# Packaging tests: installing, the .deb (CPack's shlibdeps step runs file(1)) and its checkers,
# reading the lesson view's text back; running the course's PHP examples.
PHPD_TEST_PACKAGES+=(dpkg-dev file lintian desktop-file-utils appstream man-db xclip
                     php-cli php-mbstring php-sqlite3)
# Screenshots and X resources (scale), a private session bus and AT-SPI (screen readers), a
# headless Wayland compositor and Qt's Wayland platform.
PHPD_TEST_PACKAGES+=(x11-apps x11-xserver-utils dbus-daemon at-spi2-core python3-gi
                     gir1.2-atspi-2.0 weston qt6-wayland)
# The screen reader Orca, with speech-dispatcher for its speech (tests/orca).
PHPD_TEST_PACKAGES+=(orca speech-dispatcher espeak-ng python3-speechd gir1.2-wnck-3.0 bsdutils)

phpd_install() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Wait for another apt run on the same machine instead of failing on its lock.
    local lock=(-o DPkg::Lock::Timeout=900)
    "${sudo[@]}" apt-get "${lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
}

phpd_build() {
    cmake -S "$PHPD_ROOT" -B "$PHPD_ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
        cmake --build "$PHPD_ROOT/build" --parallel "$(nproc)"
}
