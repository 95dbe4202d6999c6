#!/usr/bin/env bash
# The print step after the demo's turn in a real terminal: all tagged
# reports go into one disk file, each with the page head and its own title
# lines, separated by form feeds; Alt-S in the tagging screen shows one
# report in the viewer. The year's message file holds no more refusals of
# the human-led tribes than the one or two the demo's orders show on
# purpose. Usage: demo_print.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_turn

# The demo's orders are those of careful players: of its refusals (an order
# echoed with its code and a colon, or an order the tribe does not know yet)
# at most two in all, and none of a tribe beyond two.
mld="$work/S001Z001.MLD"
refusals() { LC_ALL=C grep -aE "^$1 ([A-Z][A-Z]( [0-9]+)*: |Einen Befehl [A-Z][A-Z] kennt Ihr nicht)" "$mld"; }
wait_text "Druckmenue"
[ -f "$mld" ] || fail "no message file $mld"
all=0
for sp in 1 2 3 4; do
  n=$(refusals "$sp" | wc -l)
  ((n <= 2)) || fail "tribe $sp has $n refusals: $(refusals "$sp")"
  all=$((all + n))
done
((all >= 1 && all <= 2)) || fail "$all refusals of the human-led tribes, not one or two"

# The print step: every tribe tagged, medium 3 as one disk file.
print_all_to_disk
out="$work/AUSGABE"
[ -f "$out" ] || fail "no disk file AUSGABE"
# Form feeds between the reports, and one before each page header inside one.
feeds=$(grep -ac $'^\f$' "$out")
heads=$(grep -ac '^GUB 1 \* Spieler [0-9]* \* Jahr 1 \* Seite ' "$out")
[ $((feeds - heads)) = 3 ] || fail "AUSGABE: $feeds form feeds and $heads page headers, not 3 between the reports"
[ "$(grep -ac 'P C - G U B   Demospiel - Auswertung' "$out")" = 4 ] || fail "AUSGABE: not 4 page heads"
for sp in 1 2 3 4; do
  grep -aqx "Spiel 1; Zug bzw. Jahr 2; Stamm bzw. Spieler $sp" "$out" ||
    fail "AUSGABE lacks the title lines of tribe $sp"
done

# The preview of tribe 1.
keys Enter
wait_text "AUSDRUCK - SPIELER MARKIEREN"
keys '+'
keys M-s
wait_text "G001S001.Z01"
wait_text "Spielernr.: 1 - ZAT: 1.2.2027"
[ -f "$work/G001S001.Z01" ] || fail "the preview wrote no report file"
keys Escape
wait_text "Druckmenue"
quit_from_print_menu
echo "ok"
exit 0
