#!/usr/bin/env bash
# The army phase in the demo's turn in a real terminal: an HB order of
# tribe 4 added to its block of the orders file (a gold raid from its home
# 77 with 10 defenders). The army phase announces its steps, and the
# message file holds its lines: the home castle's defence and the year's
# empty line to all. Usage: demo_armies.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() { printf 'HB 77 10 0 1 78\r\n' >>"$work/S001Z001.BEF"; }

demo_turn

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
text=$(iconv -f CP437 -t UTF-8 "$mld")
grep -qF "4 Ihr stellt 10 Verteidiger in <77> ab." <<<"$text" || fail "the defenders of the HB order were not set"
grep -qE $'^4 In \x1cFT<77>\x1cft verteidigt Ihr die Burg mit [0-9]+ Gubs\\.$' <<<"$text" ||
  fail "no castle defence of tribe 4 in S001Z001.MLD"
grep -qx "9999 " <<<"$text" || fail "no empty line to all in S001Z001.MLD"
# The defence comes after the defenders' line of phase 75.
vt=$(grep -n "4 Ihr stellt 10 Verteidiger" <<<"$text" | head -n 1 | cut -d: -f1)
def=$(grep -n "verteidigt Ihr die Burg" <<<"$text" | grep "^[0-9]*:4 " | head -n 1 | cut -d: -f1)
[ "$vt" -lt "$def" ] || fail "the castle defence came before phase 75"
keys Escape
wait_text "Gub-Befehlshilfe"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
echo "ok"
exit 0
