#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_exe.sh EXE ICON
# The .exe as Windows sees it before running it: a GUI program (no console window) for Windows 10
# or later, needing no DLL beyond Windows' own (Qt and the C++ runtime are linked in), whose one
# icon group, MAINICON, holds exactly the images of the program icon, whose version resource
# names the publisher and the copyright, and whose manifest says Windows 10 and 11, per-monitor
# DPI awareness and long paths.
set -uo pipefail
exe=$1
icon=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/results.sh
. "$(dirname "$0")/../support/results.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "a GUI program" "$(sed -n 's/^Subsystem[[:space:]]*//p' <<<"$headers")" \
    "00000002	(Windows GUI)"
versions=$(sed -n 's/^M[a-z]*or\(Subsystem\|OSystem\)Version[[:space:]]*//p' <<<"$headers")
check "for Windows 10 or later (subsystem and OS version 10.0)" "$(tr '\n' ' ' <<<"$versions")" \
    "10 0 10 0 "
# Windows' own DLLs are named after the system; anything from a toolchain or Qt is not.
check "no DLL of Qt or of the toolchain" \
    "$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | grep -iE '^(qt|lib|mingw)|gcc|stdc|pthread')" ""

# Explorer shows the first icon group of the file; the layout names it MAINICON.
check "one icon group, MAINICON" \
    "$(wrestool -l --type=14 "$exe" | sed -n "s/.*--name=\('[^']*'\|[0-9]*\).*/\1/p")" "'MAINICON'"

# The icon group as an .ico, and each image of it against the program icon's.
wrestool -x --type=14 "$exe" -o "$work/exe.ico"
check "the icon's images" "$(icotool -l "$work/exe.ico")" "$(icotool -l "$icon")"
mkdir "$work/a" "$work/b"
icotool -x -o "$work/a" "$work/exe.ico"
icotool -x -o "$work/b" "$icon"
check "the icon's pixels" "$(cd "$work/a" && sha256sum -- * | cut -c1-64 | tr '\n' ' ')" \
    "$(cd "$work/b" && sha256sum -- * | cut -c1-64 | tr '\n' ' ')"

# The version resource's strings, as Explorer's Properties and SmartScreen show them.
version_strings=$(wrestool -x --raw --type=16 "$exe" | strings -el)
value() { grep -x -A1 -F "$1" <<<"$version_strings" | sed -n 2p; }
check "the version resource's CompanyName" "$(value CompanyName)" "PHP Dersleri Ekibi"
check "the version resource's LegalCopyright" "$(value LegalCopyright)" \
    "Copyright (C) 2026 PHP Dersleri Ekibi"
check "the version resource's ProductName" "$(value ProductName)" "PHP Dersleri"

# The manifest (resource 1 of type 24), read with an XML parser.
wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml" 2>/dev/null
manifest() { # manifest XPATH: the text or attribute it selects, one a line
    python3 - "$work/manifest.xml" "$1" <<'PY' 2>/dev/null
import sys
import xml.etree.ElementTree as ET
ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "c": "urn:schemas-microsoft-com:compatibility.v1",
      "v3": "urn:schemas-microsoft-com:asm.v3",
      "ws05": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
      "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
path, attribute = (sys.argv[2].rsplit("/@", 1) + [None])[:2]
for element in ET.parse(sys.argv[1]).getroot().findall(path, ns):
    print(element.get(attribute) if attribute else (element.text or "").strip())
PY
}
settings=v3:application/v3:windowsSettings
check "the manifest: written for Windows 10 and 11" \
    "$(manifest 'c:compatibility/c:application/c:supportedOS/@Id')" \
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
check "the manifest: long paths" "$(manifest "$settings/ws16:longPathAware")" true
# What Qt asks for at start-up (DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2): said the same.
check "the manifest: per-monitor v2 DPI awareness" \
    "$(manifest "$settings/ws16:dpiAwareness") $(manifest "$settings/ws05:dpiAware")" \
    "PerMonitorV2 true/pm"
privileges=v3:trustInfo/v3:security/v3:requestedPrivileges
check "the manifest: run as the user" \
    "$(manifest "$privileges/v3:requestedExecutionLevel/@level")" asInvoker

summary
