#!/usr/bin/env bash
# The map browser's order editor as a new user meets it: the demo game's
# browser, Alt-E opens the order list in the lower window with its status
# line, an order typed shows in it, Esc leaves it, and Alt-F writes the list
# to GUBBEFS in the game directory, the typed order in it.
# Usage: order_editor.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_browser

# The editor's status line on row 14: line, column, insert mode, the name.
keys M-e
status_shows() { sed -n 14p <<<"$1" | grep -qE '^   Z:    1 S:  1   Einf Autotab Ausr RA   Flt +S001Z001\.BEF'; }
wait_for "the order editor's status line" status_shows

# An order typed: the text in row 15, the column and the changed mark in
# the status line; a second line below it after Enter.
keys -l "1 ZK 7"
keys Enter
keys -l "2 VK 3 40"
typed() {
  sed -n 15p <<<"$1" | grep -qx '1 ZK 7' &&
    sed -n 16p <<<"$1" | grep -qx '2 VK 3 40' &&
    sed -n 14p <<<"$1" | grep -qE '^   Z:    2 S: 10   Einf .* \* Flt'
}
wait_for "the typed orders" typed

# A typing slip mended: Backspace takes the 0 back.
keys BSpace
mended() { sed -n 16p <<<"$1" | grep -qx '2 VK 3 4'; }
wait_for "the mended order" mended

# Esc leaves the editor: the map's lower rows come back; Alt-F asks for
# the name (GUBBEFS proposed) and writes the list.
write_gubbefs '2 VK 3 4'
grep -qx '1 ZK 7' "$work/GUBBEFS" || fail "GUBBEFS lacks the first order: $(cat "$work/GUBBEFS")"

quit_from_browser
echo "order editor: ok"
