# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Shared by the lint tests that look at every file of a kind in the tree.
# shellcheck shell=bash
# shellcheck disable=SC2034 # files is for the test that sources this

# tree_files PATHSPEC...: fills the array `files` with the tree's files (in the current
# folder, the tree's top): those git knows (tracked, and new ones it does not ignore), else all
# but the build folders, that match one of the PATHSPECs (git's: '*' for all, '*.cpp').
tree_files() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- "$@")
    else
        local names=() pattern
        for pattern in "$@"; do names+=(-o -name "$pattern"); done
        [ ${#names[@]} -eq 0 ] || names=(\( "${names[@]:1}" \))
        mapfile -d '' files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f \
            "${names[@]}" -print0)
    fi
}

# tree_scripts SUFFIX INTERPRETER_ERE: fills the array `scripts` with the tree's files that end
# in SUFFIX or whose #! line names an interpreter matching INTERPRETER_ERE.
tree_scripts() {
    local f
    tree_files '*'
    scripts=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        case $f in
        *"$1") scripts+=("$f") ;;
        *) head -n1 "$f" | grep -qaE "^#! ?(/usr)?/bin/(env +)?$2( |\$)" && scripts+=("$f") ;;
        esac
    done
}
