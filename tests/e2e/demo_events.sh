#!/usr/bin/env bash
# The random events in the demo's turn in a real terminal: every tribe of
# the copy has 200 favours, so that each of its good events happens, and
# tribe 1 sends 5 soldiers into a hideout on field 58 (OH). The year's
# message file holds the special offer for all and each tribe's events of
# phase 104; the map browser's panel shows the hideout.
# Usage: demo_events.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() {
  # each tribe's favours: the sixth number of the line of its levels
  awk '/^## Spieler [0-9]+ aus/ { s = NR }
       s && NR == s + 13 { $6 = 200 }
       { print }' "$work/S001Z000.GUB" >"$work/S001Z000.new" &&
    mv "$work/S001Z000.new" "$work/S001Z000.GUB" || fail "could not prepare the state"
  sed -i '/^#BEF 1 1 1/a OH 58 5' "$work/S001Z001.BEF" || fail "could not add the order"
}

demo_turn GUB_TEST_TIME=2026121510000000

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
has() { LC_ALL=C grep -aqE -- "$1" "$mld" || fail "S001Z001.MLD lacks: $1"; }
# the special offer of foreign merchants, FT and ft around its name
has $'^9999 Fremde Kaufleute bieten an \\(\x1cFTGB-Sonderangebot\x1cft\\):$'
has '^9999 [1-9][0-9]* e [A-Za-z]+\.$'
# every tribe's wild pigs and Davova's visit (events 5 and 11 have no
# condition), the average gold for the game master before them
has '^9998 Durchschnittliches Gold vor den Zufallsereignissen: [0-9]+$'
for t in 1 2 3 4 5 6 7 8; do
  has "^$t Eure Untertanen fangen eine Herde von [0-9]+ wilden Schweinen ein\.$"
  has "^$t Ihr wi.t auch nicht genau, wie Ihr dazu kommt, aber Davova Darizorovudada erweist Euch seine Gunst durch seinen Besuch\.$"
done
has '^1 F.r einen Gubhort in .* setzt Ihr 250 G und 5 Stammesheersoldaten ein\.$'
# the offer stands before the events, the hideout (phase 87) before both
offer=$(LC_ALL=C grep -anF "Fremde Kaufleute bieten an" "$mld" | cut -d: -f1)
pigs=$(LC_ALL=C grep -anE "^[0-9]+ Eure Untertanen fangen" "$mld" | head -1 | cut -d: -f1)
oh=$(LC_ALL=C grep -anE "^1 F.r einen Gubhort" "$mld" | cut -d: -f1)
[ "$oh" -lt "$offer" ] && [ "$offer" -lt "$pigs" ] || fail "phases out of order: OH $oh, offer $offer, events $pigs"

# The map browser on field 58: its panel shows the hideout of strength 5.
browse_field 58
panel_shows 'OH: Stärke 5\*' "the panel does not show the hideout"
quit_from_print_menu
echo "ok"
exit 0
