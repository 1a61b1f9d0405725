#!/usr/bin/env bash
# tst_exe.sh EXE ICON
# The .exe as Windows sees it before running it: a GUI program (no console window), needing no
# DLL beyond Windows' own (Qt and the C++ runtime are linked in), whose icon resource holds
# exactly the images of the program icon.
set -uo pipefail
exe=$1
icon=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
check() { # check NAME ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then
        echo "PASS: $1"
        passed=$((passed + 1))
    else
        echo "FAIL: $1: got '$2', expected '$3'"
        failures=$((failures + 1))
    fi
}

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "a GUI program" "$(sed -n 's/^Subsystem[[:space:]]*//p' <<<"$headers")" \
    "00000002	(Windows GUI)"
# Windows' own DLLs are named after the system; anything from a toolchain or Qt is not.
check "no DLL of Qt or of the toolchain" \
    "$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | grep -iE '^(qt|lib|mingw)|gcc|stdc|pthread')" ""

# The icon group as an .ico, and each image of it against the program icon's.
wrestool -x --type=14 "$exe" -o "$work/exe.ico"
check "the icon's images" "$(icotool -l "$work/exe.ico")" "$(icotool -l "$icon")"
mkdir "$work/a" "$work/b"
icotool -x -o "$work/a" "$work/exe.ico"
icotool -x -o "$work/b" "$icon"
check "the icon's pixels" "$(cd "$work/a" && sha256sum -- * | cut -c1-64 | tr '\n' ' ')" \
    "$(cd "$work/b" && sha256sum -- * | cut -c1-64 | tr '\n' ' ')"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
