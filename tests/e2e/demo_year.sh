#!/usr/bin/env bash
# A whole year of the demo in a real terminal, and the next one on the
# saved state. The human-led tribes 1..4 of the copy know the late orders
# HK, RU, XL, ZF and ZK, have an archmage, the right to a holy war, three
# spells with the magic, magicians and snake blood for them, a second
# castle left of their home and 20000 gold; tribe 2 serves tribe 1. Each
# block carries an army's gold raid (HB) and orders of the spell and fate
# phases. The message file S001Z001.MLD holds lines of the army phase and
# of the fate phases in the phases' order; the reports of the print step
# show tribe 1's map of the ZK order and the overlord list of ZF. Then the
# program starts again (/N loads the saved year 1) and evaluates year 2.
# Usage: demo_year.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

# The switch bytes of a tribe: byte 1 human-led and ZK, ZF (bits 7, 8), byte
# 2 HK and RU (9, 16), byte 6 the archmage (44), byte 15 the XL switches (115,
# 116).
demo_prepare() {
  awk '/^## Spieler [0-9]+ aus/ { sp = $3; s = NR }
       /^## \+\+\+ Feld [0-9]+ \+\+\+/ { f = $4; fs = NR; sp = 0 }
       sp >= 1 && sp <= 4 {
         if (NR == s + 4 && sp == 2) $1 = 1
         if (NR == s + 4 && sp == 1) $5 = 1
         if (NR == s + 5) $1 = 20000
         if (NR == s + 6) $10 = 20
         if (NR == s + 9) $4 = 5
         if (NR == s + 13) $3 = 60
         if (NR == s + 14) $0 = "5 5 0 0 Merlinus"
         if (NR == s + 15) $0 = "3 4 6 0 0"
         if (NR == s + 19) $13 = 1
         if (NR == s + 25) { $1 = 195; $2 = 129; $6 = 8; $15 = 12 }
       }
       # the castles left of the homes 57, 12, 49 and 77
       fs && NR == fs + 2 && (f == 56 || f == 11 || f == 48 || f == 76) {
         $3 = (f == 56) ? 1 : (f == 11) ? 2 : (f == 48) ? 3 : 4
       }
       fs && NR == fs + 4 && (f == 56 || f == 11 || f == 48 || f == 76) { $1 = 1 }
       { print }' "$work/S001Z000.GUB" >"$work/S001Z000.new" &&
    mv "$work/S001Z000.new" "$work/S001Z000.GUB" || fail "could not prepare the state"
  # An hour older, so that /N takes the saved year 1 at the second start
  # (file times count in seconds).
  touch -d '-1 hour' "$work/S001Z000.GUB"
  # Each block's orders, the home h and the next tribe's home t; year 2 the same.
  local orders="$work/S001Z001.BEF" next="$work/S001Z002.BEF" h t
  for sp in 1 2 3 4; do
    h=$(awk -v sp="$sp" 'BEGIN { split("57 12 49 77", H); print H[sp] }')
    t=$(awk -v sp="$sp" 'BEGIN { split("57 12 49 77", H); print H[sp % 4 + 1] }')
    printf '#BEF 1 2 %s\n' "$sp" >>"$next"
    for o in "HB $h 10 0 1 $((h + 12))" "OH $((h + 12)) 5" "HV $h $((h - 1)) 10" "ZZ 3 0" "ZZ 4 0" \
      "SG 6 1" "DJ $t" "ED $t 2 2" "HK $t" "RU $t" "XL" "ZF" "ZK" "SP $t 100"; do
      sed -i "/^#BEF 1 1 $sp\$/a $o" "$orders" || fail "could not add the orders"
      printf '%s\n' "$o" >>"$next"
    done
  done
}

demo_turn GUB_TEST_TIME=2026121510000000

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
# The files hold code page 437 bytes: grep them byte by byte.
line_of() { LC_ALL=C grep -anE -- "$1" "$mld" | head -n 1 | cut -d: -f1; }
order=""
for what in \
  '^1 Ihr stellt 10 Verteidiger in <57> ab\.$' \
  $'^1 \x1cFTEuer Heer aus <57>\x1cft:$' \
  '^1 F.r einen Gubhort in .* setzt Ihr 250 G und 5 Stammesheersoldaten ein\.$' \
  '^1 Ihr habt 10 Soldaten von .* nach .* f.r [0-9]+ G verlegt\.$' \
  '^1 KANINCHEN ist erfolgreich\.$' \
  '^1 DJ: Ihr f.hrt ab jetzt einen Heiligen Krieg gegen ' \
  '^1 (Ihr habt eine Spruchrolle mit dem Zauberspruch|Eure Magier haben Natternblut)' \
  '^1 (Ihr hetzt die Priester gegen|Eure Priester predigen recht lustlos gegen) ' \
  '^1 Ein kleiner D.mon mit Glatze und Nickelbrille erscheint vor Euch und entrollt eine Pergamentrolle:$' \
  '^1 Der Oberherr von .* ist .*\.$' \
  '^1 Karte des Fahlen Reiches:$' \
  '^1 001   002   003   004   005   006 '; do
  n=$(line_of "$what")
  [ -n "$n" ] || fail "S001Z001.MLD lacks: $what"
  [ -z "$order" ] || [ "$order" -lt "$n" ] || fail "out of the phases' order: $what"
  order=$n
done

print_all_to_disk
out="$work/AUSGABE"
[ -f "$out" ] || fail "no disk file AUSGABE"
text=$(iconv -f CP437 -t UTF-8 "$out")
grep -qF "entrollt eine Pergamentrolle:" <<<"$text" || fail "the reports lack the ZF list"
grep -qE "Der Oberherr von .* ist " <<<"$text" || fail "the reports lack the overlord of the ZF list"
grep -qF "Karte des Fahlen Reiches:" <<<"$text" || fail "the reports lack the ZK map"
grep -qF "001   002   003   004   005   006" <<<"$text" || fail "the reports lack the ZK map's first row"
quit_from_print_menu

# The second year on the saved state.
keys -l "clear; \"$prog/gub\" /N; echo EXIT=\$?"
keys Enter
wait_text "Spiel 1   Jahr 1"
evaluate_turn
wait_text "Druckmenue"
[ -f "$work/S001Z002.GUB" ] || fail "year 2 was not saved"
LC_ALL=C grep -aq '^1 KANINCHEN ist erfolgreich\.$' "$work/S001Z002.MLD" || fail "year 2 lacks tribe 1's spell"
quit_from_print_menu
echo "ok"
exit 0
