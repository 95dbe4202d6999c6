#!/usr/bin/env bash
# The spell phases in the demo's turn in a real terminal: tribe 1 of the
# copy knows three spells at magic level 60 with five magicians and casts
# them (ZZ), and writes a scroll (SG); the year's message file holds the
# casts, their effects and the scroll. Usage: demo_spells.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() {
  # tribe 1's record: snake blood (line 6, product 10), magicians (line 9),
  # MN (line 13), the hand of spells (line 15)
  awk '/^## Spieler 1 aus/ { s = NR }
       s && NR == s + 6 { $10 = 10 }
       s && NR == s + 9 { $4 = 5 }
       s && NR == s + 13 { $3 = 60 }
       s && NR == s + 15 { $0 = "3 4 6 0 0" }
       { print }' "$work/S001Z000.GUB" >"$work/S001Z000.new" &&
    mv "$work/S001Z000.new" "$work/S001Z000.GUB" || fail "could not prepare the state"
  sed -i '/^#BEF 1 1 1/a ZZ 3 0\nZZ 4 0\nZZ 6 0\nSG 3 1' "$work/S001Z001.BEF" ||
    fail "could not add the orders"
}

demo_turn GUB_TEST_TIME=2026121510000000

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
has() { LC_ALL=C grep -aqF -- "$1" "$mld" || fail "S001Z001.MLD lacks: $1"; }
has "1 KANINCHEN ist erfolgreich."
has "1 GOLDESEL ist erfolgreich."
has "1 ZELVORNS GUNST ist erfolgreich."
has " Bauerngubs neu entstehen."
has " Goldohren materialisiert."
has "1 Eure Priester halten viel von Euch: Glaube +"
# the scroll: written, or lost with the chance named, after the blood was paid
LC_ALL=C grep -aqE '^1 (Ihr habt eine Spruchrolle mit dem Zauberspruch KANINCHEN|Eure Magier haben Natternblut)' "$mld" ||
  fail "S001Z001.MLD lacks the scroll of tribe 1"
# the casts come in the order of the phases: the spells before the scroll
first=$(LC_ALL=C grep -anF "1 KANINCHEN ist erfolgreich." "$mld" | cut -d: -f1)
scroll=$(LC_ALL=C grep -anE '^1 (Ihr habt eine Spruchrolle|Eure Magier haben Natternblut)' "$mld" | head -1 | cut -d: -f1)
[ "$first" -lt "$scroll" ] || fail "the scroll stands before the casts"

quit_from_print_menu
echo "ok"
exit 0
