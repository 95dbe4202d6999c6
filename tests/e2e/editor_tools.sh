#!/usr/bin/env bash
# The editor's tools as a new user tries them in the demo game's order
# editor: ^O D puts the date of the fixed clock behind the typed order, ^J Z
# draws a line with the cursor keys and Esc leaves the pen; F2 writes both
# into the orders file.
# Usage: editor_tools.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_start GUB_TEST_TIME=1994050509070000
keys k
wait_text "GUB 1/0; Teamwork (+); Spezialfeatures: +"
for _ in 1 2 3 4 5 6 7; do keys Right; done
wait_text "8: Spieler 7"

status_shows() { sed -n 14p <<<"$1" | grep -qE '^   Z:    [0-9]+ S: +[0-9]+   Einf'; }
keys M-e
wait_for "the order editor's status line" status_shows
keys -l "7 ZK 3 ; am "
keys C-o
keys d
dated() { sed -n 15p <<<"$1" | grep -qx '7 ZK 3 ; am 5\. 5\. 1994'; }
wait_for "the date behind the order" dated

keys End Enter
keys C-j
keys z
pen() { sed -n 14p <<<"$1" | grep -q 'GRAFIK  ---- K+'; }
wait_for "the pen's status" pen
keys Right Right Right
drawn() { sed -n 16p <<<"$1" | grep -qx '───'; }
wait_for "the drawn line" drawn
keys Escape
unpen() { ! pen "$1" && drawn "$1"; }
wait_for "the editor without the pen" unpen

keys F2
wait_text "Name der Datei: "
keys Enter
wait_for "the editor after F2" drawn
grep -qx '7 ZK 3 ; am 5\. 5\. 1994' "$work/GUBBEFS" || fail "GUBBEFS lacks the dated order: $(cat "$work/GUBBEFS" 2>&1)"
grep -qx '───' <(iconv -f CP437 -t UTF-8 "$work/GUBBEFS") || fail "GUBBEFS lacks the line"

keys Escape
back() { sed -n 14p <<<"$1" | grep -q '^ 73  74  75'; }
wait_for "the map again" back
keys Escape
wait_text "Spiel 1   Jahr 0"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
echo "editor tools: ok"
