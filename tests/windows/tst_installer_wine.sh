#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_installer_wine.sh SETUP_EXE ZIP TOOLS_DIR COURSE_DIR
# The installer in a new Wine prefix: a silent install puts the program and the course under
# Program Files, with an uninstall entry that names the publisher and the size, and a Start-menu
# shortcut with a description that starts the program in the install folder (so the course is
# found). While that copy runs, the installer refuses to overwrite it, silently and page by page.
# The silent uninstall removes all of it. Installed into a folder of the user's choice, a second
# run of the installer, silent or page by page, upgrades that copy where it is (one copy, one
# entry), and its last page starts the program. The portable zip unpacked anywhere runs with its
# course from its own folder. Run it inside with-x11-session.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
setup=$(realpath "$1")
zip=$(realpath "$2")
tools=$(realpath "$3")
course=$(realpath "$4")
work=$(mktemp -d)
trap 'end_prefix; rm -rf "$work"' EXIT
# shellcheck source=winelib.sh
. "$(dirname "$0")/winelib.sh"

make_prefix 1000x740 || {
    fail "the Wine prefix could not be made with the layout's fonts"
    summary
    exit
}
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/PHP Dersleri"
start_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\PHP Dersleri.lnk'
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\php-dersleri'
installer='PHP Dersleri Kurulumu*' # the installer's caption, and its message boxes'
version=${setup##*/php-dersleri-}
version=${version%-setup.exe}

present() { # present NAME PATH: pass when PATH exists
    if [ -e "$2" ]; then pass "$1"; else fail "$1: no $2"; fi
}
absent() { # absent NAME PATH: pass when PATH does not exist
    if [ -e "$2" ]; then fail "$1: $2 is there"; else pass "$1"; fi
}
entry() { wintool reg "$key" "$1"; } # entry VALUE: a value of the uninstall entry
entries() { # how many uninstall entries name the program
    wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null |
        tr -d '\r' | grep -c -i 'php-dersleri$'
}
wait_for() { # wait_for TITLE N: until N windows of that title are up (10 s at most)
    for _ in $(seq 100); do
        [ "$(wintool count "$1")" = "$2" ] && return
        sleep 0.1
    done
}
ends() { ends_within "$1" 20 "$2" 2>/dev/null || true; } # ends NAME PID, status not asked
installed_exe() { # every copy of the program installed on drive C:
    find "$drive" -path "$drive/portable" -prune -o -name php-dersleri.exe -print | sort
}

# course_found WHERE: with the window up, a title shows its lesson and no error box comes; CIKIŞ
# then closes the window.
course_found() {
    settle || return 1
    click_client 16 91 # "PHP'ye Giriş", lesson 1
    click_client 400 300
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "lesson 1 is shown $1" "$(wintool clipboard)" "$(lesson_text "$course/dersler/1.txt")"
    check "no error box $1" "$(wintool count php-dersleri)" 0
    click_client 736 537 # "CIKIŞ"
    wait_for "$caption" 0
    check "CIKIŞ closes it $1" "$(wintool count "$caption")" 0
}

# --- A silent install
wine_run "$setup" /S >/dev/null 2>&1
check "the installer's status" "$?" 0
check "the program is installed" "$(cmp -s "$folder/php-dersleri.exe" \
    "$(dirname "$setup")/build/php-dersleri.exe" && echo same)" same
check "the course is installed, every lesson" "$(diff -r "$course/dersler" "$folder/dersler" &&
    echo same)" same
present "the Start-menu shortcut is there" "$start_menu/PHP Dersleri.lnk"
# What Settings and Control Panel show of it.
check "the uninstall entry's name, version and publisher" \
    "$(entry DisplayName); $(entry DisplayVersion); $(entry Publisher)" \
    "PHP Dersleri; $version; PHP Dersleri Ekibi"
size=$(($(entry EstimatedSize)))
installed=$(du -s -k --apparent-size --exclude=uninstall.exe "$folder" | cut -f1)
if [ "$size" -ge $((installed * 95 / 100)) ] && [ "$size" -le $((installed * 105 / 100)) ]; then
    pass "the uninstall entry's size, ${size} KiB, is what was installed (${installed} KiB)"
else
    fail "the uninstall entry's size: ${size} KiB for ${installed} KiB installed"
fi
# The Start menu's tooltip, and the folder the lessons are read from.
check "the shortcut's description, target and working folder" \
    "$(wintool shortcut "$shortcut")" \
    "$(printf '%s\n%s\n%s' 'Çevrimdışı PHP kursunun 107 dersini okuyun' \
        'C:\Program Files\PHP Dersleri\php-dersleri.exe' 'C:\Program Files\PHP Dersleri')"

# --- The shortcut starts it in the install folder: the course is found
(cd "$work" && HOME="$work/home" wine start "$shortcut" >/dev/null 2>&1)
course_found "from the Start-menu shortcut"

# --- A running copy is not overwritten: the installer says so and writes nothing
(cd "$work" && HOME="$work/home" wine start "$shortcut" >/dev/null 2>&1)
wait_for "$caption" 1
touch -d '2001-02-03 04:05:06' "$folder/php-dersleri.exe"
stamp() { stat -c %Y "$folder/php-dersleri.exe"; }
before=$(stamp)
wine_run "$setup" /S >/dev/null 2>&1
check "a silent install over the running copy fails" "$?" 2
check "the running copy is left as it was" "$(stamp)" "$before"
(cd "$work" && HOME="$work/home" exec wine "$setup" >/dev/null 2>&1) &
setup_pid=$!
wait_for "$installer" 1
xdotool key Return # the folder page's Install
wait_for "$installer" 2
check "page by page, the installer says why it stops" \
    "$(wintool text "$installer" | grep -c -F 'PHP Dersleri şu anda çalışıyor')" 1
xdotool key Return # OK: back on the folder page
wait_for "$installer" 1
xdotool key Escape # Cancel
ends "the installer, cancelled" "$setup_pid"
check "and the running copy is left as it was" "$(stamp)" "$before"
wintool close "$caption"
wait_for "$caption" 0

# --- A silent uninstall removes what was installed
wine_run "$folder/uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do
    [ -e "$folder" ] || break
    sleep 0.1
done
absent "the install folder is gone" "$folder"
absent "the shortcut is gone" "$start_menu/PHP Dersleri.lnk"
check "no uninstall entry is left" "$(entries)" 0

# --- Installed into a folder of the user's choice, upgraded where it is. (/D= is the last
# argument, unquoted.)
own='C:\Özel\Dersler'
own_unix="$drive/Özel/Dersler"
wine_run "$setup" /S "/D=$own" >/dev/null 2>&1
check "installed into the folder chosen" "$(installed_exe)" "$own_unix/php-dersleri.exe"
check "its entry names that folder" "$(entry InstallLocation)" "$own"
wine_run "$setup" /S >/dev/null 2>&1
check "a silent second install upgrades that copy: one copy" "$(installed_exe)" \
    "$own_unix/php-dersleri.exe"
check "and one entry, naming it" "$(entries) $(entry InstallLocation)" "1 $own"
absent "nothing under Program Files" "$folder"
(cd "$work" && HOME="$work/home" exec wine "$setup" >/dev/null 2>&1) &
setup_pid=$!
wait_for "$installer" 1
check "page by page, the folder offered is the one in use" \
    "$(wintool text "$installer" | sed 's/\\$//' | grep -c -x -F "$own")" 1
xdotool key Return # Install
for _ in $(seq 100); do
    wintool text "$installer" | grep -q -F 'çalıştır' && break
    sleep 0.1
done
check "the last page offers to run the program" \
    "$(wintool text "$installer" | grep -c -x -F 'PHP Dersleri programını şimdi çalıştır')" 1
xdotool key Return # Finish, with the program to be run
ends "the installer, finished" "$setup_pid"
course_found "as the installer's last page starts it"
check "page by page too: one copy" "$(installed_exe)" "$own_unix/php-dersleri.exe"
check "and one entry, naming it" "$(entries) $(entry InstallLocation)" "1 $own"
wine_run "$own_unix/uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do
    [ -e "$own_unix" ] || break
    sleep 0.1
done
absent "the folder chosen is gone after the uninstall" "$own_unix"

# --- The portable zip: the program next to its course, started from its own folder
mkdir "$drive/portable"
unzip -q "$zip" -d "$drive/portable"
portable=$(find "$drive/portable" -name php-dersleri.exe)
present "the zip holds the program next to dersler" "$(dirname "$portable")/dersler/1.txt"
(cd "$(dirname "$portable")" && HOME="$work/home" wine php-dersleri.exe >/dev/null 2>&1) &
course_found "from the unpacked zip"
wait

summary
