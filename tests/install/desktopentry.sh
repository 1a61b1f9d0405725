# Reading a desktop entry the way a launcher does. Source it.
# shellcheck shell=bash

# entry_value FILE KEY: the unlocalised KEY of the [Desktop Entry] group, with the escapes of a
# string value (\s \n \t \r \\) undone.
entry_value() {
    local raw
    raw=$(awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1")
    local out= c i
    for ((i = 0; i < ${#raw}; i++)); do
        c=${raw:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case ${raw:i:1} in
            s) out+=' ' ;;
            n) out+=$'\n' ;;
            t) out+=$'\t' ;;
            r) out+=$'\r' ;;
            *) out+=${raw:i:1} ;;
            esac
        else
            out+=$c
        fi
    done
    printf '%s' "$out"
}

# exec_argv VALUE: sets the array argv to the command line of an Exec value: words split at
# spaces, double quotes group, a backslash inside quotes takes the next character literally,
# %% is a percent sign, inside quotes too (as GLib's launcher reads it), and other field codes
# stand for nothing (no files are passed).
exec_argv() {
    local s=$1 arg= quoted=0 have=0 c i
    argv=()
    for ((i = 0; i < ${#s}; i++)); do
        c=${s:i:1}
        if ((quoted)); then
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                arg+=${s:i:1}
            elif [ "$c" = % ] && [ "${s:i+1:1}" = % ]; then
                i=$((i + 1))
                arg+=%
            elif [ "$c" = '"' ]; then
                quoted=0
            else
                arg+=$c
            fi
        elif [ "$c" = '"' ]; then
            quoted=1
            have=1
        elif [ "$c" = ' ' ]; then
            ((have)) && argv+=("$arg")
            arg=
            have=0
        elif [ "$c" = '%' ]; then
            i=$((i + 1))
            [ "${s:i:1}" = % ] && arg+=% && have=1
        else
            arg+=$c
            have=1
        fi
    done
    ((have)) && argv+=("$arg")
    return 0
}
