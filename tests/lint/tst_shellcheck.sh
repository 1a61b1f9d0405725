#!/usr/bin/env bash
# tst_shellcheck.sh SOURCE_DIR
# Every shell script of the tree passes shellcheck (with the tree's .shellcheckrc): each
# file whose #! line names sh or bash, and every *.sh (the sourced libraries among them).
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
# The files git knows (tracked, and new ones it does not ignore), else all but the build folders.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard)
else
    mapfile -d '' files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print0)
fi
scripts=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    case $f in
    *.sh) scripts+=("$f") ;;
    *) head -n1 "$f" | grep -qaE '^#! ?(/usr)?/bin/(env +)?(ba|da)?sh( |$)' && scripts+=("$f") ;;
    esac
done
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') on ${#scripts[@]} scripts"
if shellcheck -f gcc "${scripts[@]}"; then
    echo "PASS: shellcheck finds nothing"
else
    echo "FAIL: shellcheck"
    exit 1
fi
