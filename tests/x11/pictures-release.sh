# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The pictures of docs/ are a document of one Debian release: another one draws the same program
# with other fonts (Debian 13's fonts-liberation 2.x moves the glyphs), so they are drawn on this
# release (scripts/screenshots) and compared with the program on it (x11_pictures), nowhere else.
pictures_release=bookworm

# pictures_elsewhere: says why, and succeeds, when this machine is not the pictures' release.
pictures_elsewhere() {
    local here
    here=$(. /etc/os-release && echo "${VERSION_CODENAME:-${ID:-unknown}}")
    [ "$here" = "$pictures_release" ] && return 1
    echo "skipped: Debian $here here, the pictures of docs/ are drawn on $pictures_release"
}
