#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# tst_scale_x11.sh BINARY COURSE_DIR FACTOR qt|dpi
# The real program at a scale factor other than 1, set the way users set it: QT_SCALE_FACTOR
# (qt) or the X resource Xft.dpi (dpi). The whole window, frame included, covers 800 x 600
# logical pixels from the top-left corner, within a device pixel (exactly at a whole factor, where
# every edge of the frame falls on a device pixel of its own), also once another window
# manager with another frame has taken over; clicks land on the titles the
# layout puts there; and the header pictures are drawn for the scale rather than blown up pixel
# by pixel. Run it inside with-x11-session on a screen large enough for the scaled window.
set -uo pipefail
bin=$1
course=$2
factor=$3
mode=$4
wm=openbox
here=$(dirname "$0")
assets=$here/../../assets
. "$here/../x11/x11lib.sh"

work=$(mktemp -d)
ob_pid=
trap '[ -n "$ob_pid" ] && kill "$ob_pid" 2>/dev/null; rm -rf "$work"' EXIT

case $mode in
qt) export QT_SCALE_FACTOR=$factor ;;
dpi) echo "Xft.dpi: $(awk -v f="$factor" 'BEGIN { printf "%d", 96 * f + 0.5 }')" | xrdb -merge ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac

dev() { awk -v n="$1" -v f="$factor" 'BEGIN { printf "%d\n", n * f + 0.5 }'; } # in device pixels
# exact ORIGIN N: where logical N lies, in device pixels from ORIGIN, fraction and all
exact() { awk -v o="$1" -v n="$2" -v f="$factor" 'BEGIN { printf "%.4f\n", o + n * f }'; }
# The window's edges are whole device pixels at a whole factor: nothing to round there.
case $factor in *.*) slack=1 ;; *) slack=0 ;; esac
near() { # near NAME ACTUAL EXPECTED: within $slack device pixels
    if [ $(($2 - $3)) -ge -$slack ] && [ $(($2 - $3)) -le $slack ]; then pass "$1 ($2)"; else
        fail "$1: got $2, expected $3 within $slack device pixel(s)"
    fi
}
opened_lessons() { grep -o '"[^"]*dersler/[^"]*"' "$work/trace" | tr -d '"' | tr '\n' ' '; }
# click_logical X Y: a left click at a point of the layout, in logical client pixels
click_logical() { click_client "$(dev "$1")" "$(dev "$2")"; }
# picture NAME X Y W H [any]: how the picture NAME at that logical client rectangle was scaled.
# At 200 % it must be its 2x drawing's pixels exactly; at other scales resampled from the 2x
# drawing, every scale here being above 100 %, and smoothly, unless "any" says its own shapes
# repeat lines at every scale.
picture() {
    local ox oy columns rows same fine plain
    ox=$(info "$win" 'Absolute upper-left X')
    oy=$(info "$win" 'Absolute upper-left Y')
    xwd -root -silent >"$work/screen.xwd"
    read -r columns rows same fine plain < <("$here/picturecheck.py" "$work/screen.xwd" \
        $((ox + $(dev "$2"))) $((oy + $(dev "$3"))) "$(dev "$4")" "$(dev "$5")" \
        "$assets/$1@2x.bmp" "$assets/$1.bmp" \
        "$(exact "$ox" "$2")" "$(exact "$oy" "$3")" "$(exact 0 "$4")" "$(exact 0 "$5")" |
        sed 's/[a-z]*=//g')
    echo "$1: repeated columns $columns, rows $rows, same as the 2x drawing $same," \
        "off the 2x drawing by $fine, off the 1x drawing by $plain"
    if [ "$factor" != 2 ]; then
        awk -v fine="$fine" -v plain="$plain" 'BEGIN { exit !(fine < plain) }' &&
            pass "$1 drawn from its 2x drawing" ||
            fail "$1 drawn from its 1x drawing: off the 2x one by $fine, the 1x one by $plain"
    fi
    if [ "$factor" = 2 ]; then
        check "$1 shown 1:1 from its 2x drawing" "$same" 1.000
    elif [ "${6:-}" != any ]; then
        # Blown up by repeating pixels, at least 1 - 1/factor of the lines repeat; smoothly
        # scaled, far fewer: half that is the limit.
        python3 -c "import sys; sys.exit(not max($columns, $rows) < (1 - 1 / $factor) / 2)" &&
            pass "$1 smoothly scaled" || fail "$1 blown up: repeated columns $columns, rows $rows"
    fi
}

# LeakSanitizer cannot work under ptrace: a sanitized build checks for leaks in the other tests.
start "$bin" "$course" "$PATH" env "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0" \
    strace -f -qq -e trace=openat -o "$work/trace" || exit 1

# --- The whole window: 800 x 600 logical pixels from the top-left corner
outer=$(outer_window "$win")
bw=$(info "$outer" 'Border width')
near "outer left" "$(info "$outer" 'Absolute upper-left X')" 0
near "outer top" "$(info "$outer" 'Absolute upper-left Y')" 0
near "outer width" $(($(info "$outer" Width) + 2 * bw)) "$(dev 800)"
near "outer height" $(($(info "$outer" Height) + 2 * bw)) "$(dev 600)"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
size="$(info "$win" Width) by $(info "$win" Height)"
check "fixed: minimum size is the client size" \
    "$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")" "$size"
check "fixed: maximum size is the client size" \
    "$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")" "$size"

# --- Another window manager takes over with another frame (Onyx: 2 pixels on each side, and a
# title bar that depends on the font resolution as the default's): the window follows it
outer_geometry() {
    outer=$(outer_window "$win")
    bw=$(info "$outer" 'Border width')
    echo "$(info "$outer" 'Absolute upper-left X') $(info "$outer" 'Absolute upper-left Y')" \
        "$(($(info "$outer" Width) + 2 * bw)) $(($(info "$outer" Height) + 2 * bw))"
}
extents() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //'; }
first_frame=$(extents)
sed 's|<name>Clearlooks</name>|<name>Onyx</name>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
HOME=$work openbox --sm-disable --replace --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
ob_pid=$!
w800=$(dev 800)
h600=$(dev 600)
# Until it has settled where it belongs, 5 s at most; checked below either way.
for _ in $(seq 100); do
    if [[ "$(extents)" = "2, 2, "* ]]; then
        read -r x y w h < <(outer_geometry)
        [ "${x#-}" -le $slack ] && [ "${y#-}" -le $slack ] && [ $((w - w800)) -le $slack ] &&
            [ $((w800 - w)) -le $slack ] && [ $((h - h600)) -le $slack ] &&
            [ $((h600 - h)) -le $slack ] && break
    fi
    sleep 0.05
done
[[ "$(extents)" = "2, 2, "* ]] && pass "new manager's frame $(extents) (was $first_frame)" ||
    fail "new manager's frame: got $(extents), was $first_frame"
read -r x y w h < <(outer_geometry)
near "new frame: outer left" "$x" 0
near "new frame: outer top" "$y" 0
near "new frame: outer width" "$w" "$w800"
near "new frame: outer height" "$h" "$h600"

# --- Pictures of the header, at their layout places
picture "logo" 78 7 243 60
# The banner's heavy letters repeat columns at any scale.
picture "banner" 384 8 250 60 any

# --- Clicks land where the layout draws the titles and footer commands
click_logical 16 91 # "PHP'ye Giriş", lesson 1
click_logical 600 537 # "İÇİNDEKİLER"
click_logical 613 487 # "PHP Kaynakları", lesson 107
click_logical 600 537
click_logical 90 30 # the logo: the courses page and its bullets
picture "bullet" 50 $((76 + 26)) 13 13
click_logical 600 537
click_logical 179 408 # "Nesneler", lesson 49
check "titles open their lessons" "$(opened_lessons)" \
    "dersler/1.txt dersler/107.txt dersler/49.txt "
click_logical 736 537 # "CIKIŞ"
finish "CIKIŞ"

summary
