#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_install.sh SOURCE_DIR
# The scripts' one way of installing what they need (phpd_install in scripts/lib.sh), with apt-get
# and sudo replaced by recorders: with PHPD_NO_INSTALL=1 nothing is installed and the missing
# packages are named; otherwise the missing ones, and only those, are installed, dpkg's lines
# about each package are held back, and shown when the install fails.
set -uo pipefail
source=$(cd "$1" && pwd)
. "$source/tests/support/results.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in apt-get sudo fc-cache; do
    cat >"$work/bin/$tool" <<TOOL
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
[ "$tool" != sudo ] || exec "\$@"
if [ "$tool" = apt-get ] && [ "\$*" != "\${*#*install}" ]; then
    for n in 1 2 3; do echo "Selecting previously unselected package \$n."; done
    [ -z "\${PHPD_TEST_APT_FAILS:-}" ] || { echo "E: Unable to locate package"; exit 100; }
fi
exit 0
TOOL
    chmod +x "$work/bin/$tool"
done
missing=phpd-test-no-such-package
present=bash

# run: phpd_install of one missing and one installed package, as the scripts call it.
run() {
    rm -f "$work/calls"
    touch "$work/calls"
    # shellcheck disable=SC2016 # expanded by the inner shell
    env PATH="$work/bin:$PATH" "$@" bash -c '. "$1/scripts/lib.sh"; phpd_install "$2" "$3"' \
        _ "$source" "$missing" "$present" >"$work/out" 2>&1
}
apt_calls() { grep -c '^apt-get' "$work/calls"; }

run PHPD_NO_INSTALL=1
check "PHPD_NO_INSTALL=1: succeeds" "$?" 0
check "PHPD_NO_INSTALL=1: apt-get not called" "$(apt_calls)" 0
grep -q "$missing" "$work/out" && pass "PHPD_NO_INSTALL=1: names the missing package" ||
    fail "PHPD_NO_INSTALL=1: the missing package not named: $(cat "$work/out")"
grep -q "$present" "$work/out" && fail "PHPD_NO_INSTALL=1: names an installed package" ||
    pass "PHPD_NO_INSTALL=1: installed packages not named"

run
check "install: succeeds" "$?" 0
grep -q "^apt-get .*install .*$missing" "$work/calls" && pass "install: the missing package" ||
    fail "install: apt-get calls were $(cat "$work/calls")"
grep -q "^apt-get .*install .*$present" "$work/calls" && fail "install: an installed package" ||
    pass "install: not the installed package"
grep -q "Selecting previously" "$work/out" && fail "install: dpkg's lines shown: $(cat "$work/out")" ||
    pass "install: dpkg's lines held back"

run PHPD_TEST_APT_FAILS=1
status=$?
[ "$status" -ne 0 ] && pass "failed install: fails" || fail "failed install: succeeded"
grep -q "Unable to locate package" "$work/out" && pass "failed install: apt-get's output shown" ||
    fail "failed install: output was $(cat "$work/out")"
summary
