#!/usr/bin/env bash
# The demo's turn in a real terminal, on a copy whose tribe 1 has 300
# merchants and a faith of 50 and whose tribe 4 sends a spy with SP: the
# message file of the new year holds the framed explanations of the
# features those unlock in phase 114 (AV, DS) for tribe 1 alone, and the
# spy's report for tribe 4. Usage: demo_schalter.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() {
  # Tribe 1's people (peasants .. merchants) and its levels (WN .. faith).
  sed -i '/^## Spieler 1 aus/,/^## Spieler 2 aus/{
    s/^500 100 1 0 1 100$/500 100 1 0 1 300/
    s/^1 20 0 0 1 0 0 0 0 0$/1 20 0 0 50 0 0 0 0 0/
  }' "$work/S001Z000.GUB"
  printf 'SP 12 100\n' >>"$work/S001Z001.BEF"  # the last block: tribe 4's
}
demo_turn
wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
text=$(iconv -f CP437 -t UTF-8 "$mld")

# The framed explanation of a feature for tribe 1: a line of a blank, the
# rule, the topic's first line, ..., the rule.
framed() {
  grep -A2 -x -- '1 ' <<<"$text" | grep -A1 -x -- '1 .RC \*' | grep -q -- "^1 $1" ||
    fail "S001Z001.MLD lacks the framed explanation beginning: $1"
}
framed "DER DS-BEFEHL: Euer Volk ist gläubig genug für"
framed "DER AV-BEFEHL: Eure vielen Kaufleute ziehen auf die Märkte."
others=$(grep -c -e '^[2-8] DER \(AV\|DS\)-BEFEHL' <<<"$text")
[ "$others" = 0 ] || fail "S001Z001.MLD explains AV or DS to another tribe"

# Tribe 4's spy: 100 gold never fail; the report names the field's home tribe.
grep -qx -- '4 Ein Spion berichtet aus <12>:' <<<"$text" || fail "no spy report of tribe 4"
grep -A3 -x -- '4 Ein Spion berichtet aus <12>:' <<<"$text" | grep -q '^4 In dem Landstrich wohnt ' ||
  fail "the spy report does not name the home tribe of field 12"

quit_from_print_menu
echo "ok"
exit 0
