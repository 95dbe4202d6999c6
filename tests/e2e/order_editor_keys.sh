#!/usr/bin/env bash
# The order editor's keys as a new user tries them in the demo game's map
# browser: on a tribe's home field Alt-E opens the order editor, an order is
# typed, F2 asks for the file name, writes the order list and comes back
# into the editor; Alt-I there switches the info panel and comes back too;
# Esc leaves the editor, and the browser's keys are its own again.
# Usage: order_editor_keys.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

cp "$(dirname "$0")/../../demo/"* "$work/"
tm new-session -d -s e2e -x 80 -y 25 -c "$work" "env TERM=xterm-256color PS1='e2e\$ ' sh -i"
tm send-keys -t e2e -l "clear; \"$gub\" /N; echo EXIT=\$?"
keys Enter
wait_text "Spiel 1   Jahr 0"
keys k
wait_text "GUB 1/0; Teamwork (+); Spezialfeatures: +"

# Field 8, the home of tribe 7: its panel shows the army.
for _ in 1 2 3 4 5 6 7; do keys Right; done
wait_text "8: Spieler 7"
wait_text "Soldaten:   100"

status_shows() { sed -n 14p <<<"$1" | grep -qE '^   Z:    [0-9]+ S: +[0-9]+   Einf .*S001Z001\.BEF'; }
keys M-e
wait_for "the order editor's status line" status_shows
keys -l "7 ZK 3"
typed() { sed -n 15p <<<"$1" | grep -qx '7 ZK 3' && status_shows "$1"; }
wait_for "the typed order" typed

# F2: the name question (GUBBEFS offered), the file written, the editor back.
keys F2
wait_text "Name der Datei: "
keys Enter
wait_for "the editor after F2" typed
grep -qx '7 ZK 3' "$work/GUBBEFS" || fail "GUBBEFS lacks the order: $(cat "$work/GUBBEFS" 2>&1)"

# Alt-I in the editor: the panel's next mode, then the editor again.
panel() { sed -n 4,12p <<<"$1" | cut -c43-; }
army_panel=$(panel "$(pane)")
keys M-i
switched() { [ "$(panel "$1")" != "$army_panel" ] && grep -q '8: Spieler 7' <<<"$1" && typed "$1"; }
wait_for "another panel with the editor back" switched
next_panel=$(panel "$(pane)")

# The editor goes on where it was: a second order below the first.
keys End Enter
keys -l "7 VK 1 8"
second() { sed -n 16p <<<"$1" | grep -qx '7 VK 1 8'; }
wait_for "the second order" second

# Esc leaves the editor; Alt-I is the browser's own key again.
keys Escape
back() { sed -n 14p <<<"$1" | grep -q '^ 73  74  75'; }
wait_for "the map again" back
keys M-i
again() { [ "$(panel "$1")" != "$next_panel" ] && back "$1"; }
wait_for "the next panel in the browser" again

keys Escape
wait_text "Spiel 1   Jahr 0"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
echo "order editor keys: ok"
