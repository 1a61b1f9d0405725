#!/usr/bin/env bash
# tst_installer_wine.sh SETUP_EXE ZIP TOOLS_DIR COURSE_DIR
# The installer in a new Wine prefix: a silent install puts the program and the course under
# Program Files, the Start-menu shortcut starts the program in the install folder (so the course
# is found), and the silent uninstall removes all of it. The portable zip unpacked anywhere runs
# with its course from its own folder. Run it inside with-x11-session.
set -uo pipefail
setup=$(realpath "$1")
zip=$(realpath "$2")
tools=$(realpath "$3")
course=$(realpath "$4")
work=$(mktemp -d)
trap 'end_prefix; rm -rf "$work"' EXIT
. "$(dirname "$0")/winelib.sh"

make_prefix || {
    fail "the Wine prefix could not be made with the layout's fonts"
    summary
    exit
}
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/PHP Dersleri"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\PHP Dersleri.lnk'

# --- A silent install
wine_run "$setup" /S >/dev/null 2>&1
check "the installer's status" "$?" 0
check "the program is installed" "$(cmp -s "$folder/php-dersleri.exe" \
    "$(dirname "$setup")/build/php-dersleri.exe" && echo same)" same
check "the course is installed, every lesson" "$(diff -r "$course/dersler" "$folder/dersler" &&
    echo same)" same
[ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/PHP Dersleri.lnk" ] &&
    pass "the Start-menu shortcut is there" || fail "no Start-menu shortcut"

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
    for _ in $(seq 100); do
        [ "$(wintool count "$caption")" = 0 ] && break
        sleep 0.1
    done
    check "CIKIŞ closes it $1" "$(wintool count "$caption")" 0
}

# --- The shortcut starts it in the install folder: the course is found
(cd "$work" && HOME="$work/home" wine start "$shortcut" >/dev/null 2>&1)
course_found "from the Start-menu shortcut"

# --- A silent uninstall removes what was installed
wine_run "$folder/uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do
    [ -e "$folder" ] || break
    sleep 0.1
done
[ -e "$folder" ] && fail "left behind: $(find "$folder" | head -n5 | tr '\n' ' ')" ||
    pass "the install folder is gone"
[ -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/PHP Dersleri.lnk" ] &&
    fail "the shortcut is still there" || pass "the shortcut is gone"
check "no uninstall entry is left" "$(wine_run reg query \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\php-dersleri' >/dev/null 2>&1 &&
    echo left)" ""

# --- The portable zip: the program next to its course, started from its own folder
mkdir "$drive/portable"
unzip -q "$zip" -d "$drive/portable"
portable=$(find "$drive/portable" -name php-dersleri.exe)
[ -f "$(dirname "$portable")/dersler/1.txt" ] && pass "the zip holds the program next to dersler" ||
    fail "the zip holds: $(cd "$drive/portable" && find . | head -n5 | tr '\n' ' ')"
(cd "$(dirname "$portable")" && HOME="$work/home" wine php-dersleri.exe >/dev/null 2>&1) &
course_found "from the unpacked zip"
wait

summary
