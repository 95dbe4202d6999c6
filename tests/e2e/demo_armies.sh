#!/usr/bin/env bash
# The army phase in the demo's turn in a real terminal: an HB order of
# tribe 4 added to its block of the orders file, a gold raid from its home
# 77 with 10 defenders over the mountains 76 and 75 and through the castle
# of tribe 6 in 74 (a toll) to 73. The army phase announces its steps, and
# the message file holds the march: its head line, the supply payments
# and the toll. Usage: demo_armies.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() { printf 'HB 77 10 0 1 76 75 74 73\r\n' >>"$work/S001Z001.BEF"; }

demo_turn

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
text=$(iconv -f CP437 -t UTF-8 "$mld")
has() { grep -qE "$1" <<<"$text" || fail "$2"; }
has '^4 Ihr stellt 10 Verteidiger in <77> ab\.$' "the defenders of the HB order were not set"
has $'^4 \x1cFTEuer Heer aus <77>\x1cft:$' "no head line of tribe 4's march"
has '^4 Für den Nachschub nach <76> \(Gebirge\) zahlt Ihr [0-9]+ G\.$' "no supply payment into 76"
has '^4 Für den Nachschub nach <73> \(Wald\) zahlt Ihr [0-9]+ G\.$' "no supply payment into 73"
has '^4 Für den Durchzug durch <74> zahlt Ihr [0-9]+ G\.$' "no toll at tribe 6's castle in 74"
has '^4 In <73> gibt es keinen Stamm, den Ihr berauben könntet\.$' "the raid did not reach 73"
# The march comes after the defenders' line of phase 75, in route order.
line() { grep -nE "$1" <<<"$text" | head -n 1 | cut -d: -f1; }
vt=$(line '^4 Ihr stellt 10 Verteidiger')
kopf=$(line '^4 .FTEuer Heer aus <77>')
maut=$(line '^4 Für den Durchzug durch <74>')
[ "$vt" -lt "$kopf" ] && [ "$kopf" -lt "$maut" ] || fail "the march's lines are out of order"
quit_from_print_menu
echo "ok"
exit 0
