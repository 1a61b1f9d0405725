#!/usr/bin/env bash
# tst_flake8.sh SOURCE_DIR
# Every Python file of the tree passes flake8 (Debian's, with the tree's .flake8): each *.py and
# each file whose #! line names python, of the files git knows (tracked, and new ones it does not
# ignore), else of all but the build folders.
set -uo pipefail
source=$(cd "$1" && pwd)
cd "$source" || exit 1
. "$source/tests/support/results.sh"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard)
else
    mapfile -d '' files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print0)
fi
scripts=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    case $f in
    *.py) scripts+=("$f") ;;
    *) head -n1 "$f" | grep -qaE '^#! ?(/usr)?/bin/(env +)?python3?( |$)' && scripts+=("$f") ;;
    esac
done
echo "flake8 $(flake8 --version | cut -d' ' -f1 | head -n1) on ${#scripts[@]} files"
[ ${#scripts[@]} -gt 0 ] && pass "Python files found" || fail "no Python files under $source"
if flake8 "${scripts[@]}"; then
    pass "flake8 finds nothing"
else
    fail "flake8"
fi
summary
