#!/usr/bin/env bash
# tst_installer_wine.sh SETUP_EXE TOOLS_DIR COURSE_DIR
# The installer in a new Wine prefix: a silent install puts the program and the course under
# Program Files, the Start-menu shortcut starts the program in the install folder (so the course
# is found), and the silent uninstall removes all of it. Run it inside with-x11-session.
set -uo pipefail
setup=$(realpath "$1")
tools=$(realpath "$2")
course=$(realpath "$3")
work=$(mktemp -d)
trap 'end_prefix; rm -rf "$work"' EXIT
. "$(dirname "$0")/winelib.sh"

make_prefix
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

# --- The shortcut starts it with the course found: a title shows its lesson, no error box
(cd "$work" && HOME="$work/home" wine start "$shortcut" >/dev/null 2>&1)
settle || exit 1
pid= # started through the shell: the window's going is the end
click_client 16 91 # "PHP'ye Giriş", lesson 1
click_client 400 300
xdotool key ctrl+a ctrl+c
sleep 0.3
check "lesson 1 is shown from the install folder" "$(wintool clipboard)" \
    "$(lesson_text "$course/dersler/1.txt")"
check "no error box" "$(wintool count php-dersleri)" 0
click_client 736 537 # "CIKIŞ"
for _ in $(seq 100); do
    [ "$(wintool count "$caption")" = 0 ] && break
    sleep 0.1
done
check "CIKIŞ closes it" "$(wintool count "$caption")" 0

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

summary
